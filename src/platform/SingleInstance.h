#pragma once

#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;
class QWidget;

// One running copy per user: a lock file named after the program, and a local socket through
// which a second start asks the running copy to bring its main window to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Result {
        Acquired,    // this is the only copy
        RunningCopy, // another copy holds the lock and has been asked to show its window
        Failed,      // no lock could be made; the program runs without one (failureText() says why)
    };

    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // On RunningCopy this process should end without creating any window.
    Result acquire();

    // Why the lock could not be made, in German; empty unless acquire() failed.
    const QString &failureText() const { return m_failureText; }

    // Tells the user why the program runs unguarded: on stderr at once, and in a message box once
    // the event loop runs, so that the start goes on.
    void reportFailure() const;

    // The window raised when another start asks for it.
    void setWindow(QWidget *window) { m_window = window; }

    // The folder holding the lock and the socket: $XDG_RUNTIME_DIR, else a private folder in /tmp.
    static QString runtimeFolder();

private:
    QString checkFolder() const; // empty when the folder is usable, else the reason
    Result lockHeld();
    Result fail(const QString &reason);
    void startServer();
    void raiseWindow();
    void askRunningCopy() const;

    QString m_folder;
    QString m_lockPath;
    QString m_socketPath;
    QString m_failureText;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QWidget *m_window = nullptr;
};
