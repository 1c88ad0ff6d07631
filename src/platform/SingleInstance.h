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
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy; otherwise the running copy has been asked to show its window
    // and this process should end without creating any window.
    bool acquire();

    // The window raised when another start asks for it.
    void setWindow(QWidget *window) { m_window = window; }

    // The folder holding the lock and the socket: $XDG_RUNTIME_DIR, else a private folder in /tmp.
    static QString runtimeFolder();

private:
    void startServer();
    void raiseWindow();
    void askRunningCopy() const;

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QWidget *m_window = nullptr;
};
