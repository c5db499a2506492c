#pragma once

#include <QString>
#include <exception>
#include <string>

// A failure of a platform operation (a file that cannot be opened, a cost that does not read).
// It ends the handler that raised it; the form's guard shows its message in the error box.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toStdString())
    {
    }

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// The error box's text: the message, with a "." added when its last character sorts after ".".
QString errorBoxText(const QString& message);
