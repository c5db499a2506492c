#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The five list files, in the order the form reads and writes them.
inline constexpr const char* ListFileNames[] = {"qorv.zkj", "qorv.zvb", "qorv.zxn", "qorv.zte",
                                                "qorv.zsb"};

// A fresh temporary working directory for one test; the previous one is restored after.
class WorkDir
{
public:
    WorkDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkDir() { QDir::setCurrent(m_previous); }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const { return QFileInfo::exists(filePath(name)); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
