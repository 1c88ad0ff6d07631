#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private Firebird server for one test process: listening on 127.0.0.1 at a free port, with its
// own configuration, its own security database (SYSDBA with the shop's password) and its own lock
// folder, so it meets no other server or engine on the machine. It stops with this object.
class TFirebirdTestServer {
public:
    ~TFirebirdTestServer();

    // Whether the server binary is installed (package firebird3.0-server).
    static bool Installed();
    // Starts the server; on failure ErrorText() says why.
    bool Start();
    void Stop();
    // Stops the server and starts it again at the same port, as a restart of the shop's server does:
    // every attachment it had is gone.
    bool Restart();
    // Stops the server process (SIGSTOP): it keeps its connections and answers nothing, until Thaw.
    void Freeze();
    void Thaw();
    int Port() const { return m_port; }
    // The server process, to be stopped and continued by signals as a frozen server is.
    qint64 ProcessId() const { return m_server.processId(); }
    const QString &ErrorText() const { return m_error; }
    // The access string of a database file through this server.
    QString Zugriff(const QString &path) const;

private:
    bool Configure();
    bool SetPassword();
    bool Launch();
    bool WaitUntilListening();
    QProcessEnvironment Environment() const;
    bool Fail(const QString &text);

    QTemporaryDir m_root;
    QProcess m_server;
    int m_port = 0;
    QString m_error;
};
