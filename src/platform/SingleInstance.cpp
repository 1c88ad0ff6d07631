/*
 * Keeps one running copy of the program per user. acquire() checks the folder, then tries the lock
 * file; the copy that gets the lock starts a local server on the socket beside it and raises the
 * window given to setWindow() whenever a client sends the raise request. A later start finds the
 * lock held, sends that request and reports RunningCopy. Every other outcome goes through fail(),
 * which drops the lock object and keeps the German reason for reportFailure().
 */
#include "SingleInstance.h"

#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
// Looked for anywhere in the bytes that one readyRead delivers; the line end is part of the
// request.
const QByteArray kRaiseRequest("raise\n");
// Bounds each blocking wait of a second start. Connecting and writing may each take this long, so
// a running copy that does not answer delays the start by about four seconds at most.
constexpr int kTimeoutMs = 2000;
// A copy that has just created its lock file may not have written its process id yet.
constexpr int kLockInfoWaitMs = 200;
} // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent), m_folder(runtimeFolder()),
      m_lockPath(m_folder + u'/' + name + QStringLiteral(".lock")),
      m_socketPath(m_folder + u'/' + name + QStringLiteral(".socket"))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    // Without a usable runtime folder each user gets a folder of their own in the temporary
    // directory, told apart by the numeric user id.
    return QDir::tempPath() + QStringLiteral("/tarvix-") + QString::number(getuid());
}

QString SingleInstance::checkFolder() const
{
    // The folder is made readable, writable and enterable by its owner only. mkdir creates only
    // the last level, so a missing parent also ends in this message.
    if (!QFileInfo::exists(m_folder) &&
        !QDir().mkdir(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(m_folder);
    const QFileInfo folder(m_folder);
    if (!folder.isDir())
        return QStringLiteral("\"%1\" ist kein Ordner.").arg(m_folder);
    // Another user's folder would let that user hold the lock or answer on the socket.
    if (folder.ownerId() != geteuid())
        return QStringLiteral("Der Ordner \"%1\" gehört einem anderen Benutzer.").arg(m_folder);
    // An empty string means the folder is usable; acquire() tests exactly that.
    return {};
}

SingleInstance::Result SingleInstance::acquire()
{
    if (const QString reason = checkFolder(); !reason.isEmpty())
        return fail(reason);
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a crashed copy is taken over: QLockFile checks whether its process still lives.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock()) {
        startServer();
        return Result::Acquired;
    }
    // LockFailedError means another process holds a lock that QLockFile did not take as stale;
    // lockHeld() still checks that the file names a process.
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        return lockHeld();
    case QLockFile::PermissionError:
        return fail(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: keine Berechtigung.")
                        .arg(m_lockPath));
    default:
        return fail(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(m_lockPath));
    }
}

// Only a lock file that names a running process stands for a running copy; anything else in its
// place must not keep the program from starting.
SingleInstance::Result SingleInstance::lockHeld()
{
    qint64 pid = 0;
    QString host, app;
    bool named = m_lock->getLockInfo(&pid, &host, &app);
    // The file can already exist while its owner has not yet written into it, so one retry after
    // kLockInfoWaitMs covers that. A missing file is not waited for.
    if (!named && QFileInfo(m_lockPath).isFile()) {
        QThread::msleep(kLockInfoWaitMs);
        named = m_lock->getLockInfo(&pid, &host, &app);
    }
    if (!named)
        return fail(QStringLiteral("Die Datei \"%1\" ist keine lesbare Sperrdatei.").arg(m_lockPath));
    // The lock belongs to the other copy, so this process drops its object before it sends the
    // request.
    m_lock.reset();
    askRunningCopy();
    return Result::RunningCopy;
}

SingleInstance::Result SingleInstance::fail(const QString &reason)
{
    m_lock.reset();
    m_failureText = QStringLiteral("Die Sperre gegen einen zweiten Start von Tarvix kann nicht angelegt "
                                   "werden. %1 Tarvix startet ohne diese Sperre.")
                        .arg(reason);
    return Result::Failed;
}

void SingleInstance::reportFailure() const
{
    // Printed at once, so the reason is seen even if no event loop ever runs.
    std::fprintf(stderr, "%s\n", m_failureText.toLocal8Bit().constData());
    std::fflush(stderr);
    // The text is copied into the lambda, so the deferred message box does not depend on this
    // object still existing.
    QTimer::singleShot(0, [text = m_failureText] {
        MessageBox::exec({MessageBox::Icon::Warning, MessageBox::Buttons::Ok, text, std::nullopt});
    });
}

void SingleInstance::startServer()
{
    // Holding the lock, any socket file left behind is stale.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    // Only the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection, because one signal can stand for several clients.
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kRaiseRequest))
                    raiseWindow();
            });
            // Each client socket deletes itself once that client hangs up.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server->listen(m_socketPath);
}

void SingleInstance::raiseWindow()
{
    // A request that comes before setWindow() is ignored.
    if (!m_window)
        return;
    // showNormal() undoes minimising before the window is raised and activated.
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

void SingleInstance::askRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    // If no copy answers in time, the request is dropped, and acquire() still returns RunningCopy.
    if (!socket.waitForConnected(kTimeoutMs))
        return;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
}
