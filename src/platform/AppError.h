#pragma once

#include <QString>
#include <stdexcept>

// An error raised inside a handler. It ends the handler at that step; the one place that catches it
// (the event loop, or a creation handler) shows its text in an error box and the program goes on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A text that is not a valid number, e.g. a malformed integer in an INI file.
class ConvertError : public AppError {
public:
    using AppError::AppError;
};

// A file that cannot be read or written.
class FileError : public AppError {
public:
    using AppError::AppError;
};

// An error reported by the database client.
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};

// The connection to the database server is gone (the server was restarted, or stopped answering and
// was cut off). Nothing typed is lost by it; the next step connects anew.
class ConnectionLostError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};
