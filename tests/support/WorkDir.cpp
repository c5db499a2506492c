/*
 * Writes and reads whole files in the temporary directory; a file that cannot be opened, or a
 * write that falls short, ends in a std::runtime_error naming the file.
 */
#include "WorkDir.h"

#include <QFile>
#include <stdexcept>

void WorkDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + name.toStdString());
}

QByteArray WorkDir::read(const QString& name) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return f.readAll();
}
