/*
 * Runs a private Firebird server for tests on a free local port. Start picks the port, Configure
 * builds a root folder with a copied security database, links to the installed engine files and a
 * firebird.conf bound to that port, SetPassword sets SYSDBA's password in that copy, and Launch
 * starts the server and polls until it accepts connections. Failures are stored through Fail,
 * which returns false for the caller to pass on. Freeze and Thaw pause and resume the running
 * server by signals.
 */
#include "FirebirdTestServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>

namespace {

const QString kServerBinary = QStringLiteral("/usr/sbin/firebird");
const QString kSecurityDatabase = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString kFirebirdRoot = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/");
const QString kConfigFolder = QStringLiteral("/etc/firebird/3.0/");
const int kStartAttempts = 150;

int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose; 0 is returned when listening fails, which Start reports.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

TFirebirdTestServer::~TFirebirdTestServer()
{
    Stop();
}

bool TFirebirdTestServer::Installed()
{
    return QFile::exists(kServerBinary) && QFile::exists(kSecurityDatabase);
}

bool TFirebirdTestServer::Fail(const QString &text)
{
    m_error = text;
    return false;
}

QString TFirebirdTestServer::Zugriff(const QString &path) const
{
    // With port 3051 and path /tmp/a.fdb this gives localhost/3051:/tmp/a.fdb.
    return QStringLiteral("localhost/%1:%2").arg(m_port).arg(path);
}

QProcessEnvironment TFirebirdTestServer::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both point the engine at the private root and its lock folder, so the config and security
    // database there are used.
    env.insert(QStringLiteral("FIREBIRD"), m_root.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.path() + QStringLiteral("/lock"));
    return env;
}

bool TFirebirdTestServer::Start()
{
    m_port = freePort();
    if (m_port == 0)
        return Fail(QStringLiteral("no free port on 127.0.0.1"));
    // Configure writes the chosen port into firebird.conf, so the port is picked first; && stops
    // at the first step that fails.
    return Configure() && SetPassword() && Launch();
}

bool TFirebirdTestServer::Restart()
{
    Stop();
    // Keeps the port and configuration from Start, so clients find the server at the same address.
    return Launch();
}

void TFirebirdTestServer::Freeze()
{
    ::kill(pid_t(m_server.processId()), SIGSTOP);
}

void TFirebirdTestServer::Thaw()
{
    ::kill(pid_t(m_server.processId()), SIGCONT);
}

bool TFirebirdTestServer::Launch()
{
    m_server.setProcessEnvironment(Environment());
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(kServerBinary, {});
    if (!m_server.waitForStarted())
        return Fail(QStringLiteral("server did not start: %1").arg(m_server.errorString()));
    return WaitUntilListening();
}

bool TFirebirdTestServer::Configure()
{
    const QString root = m_root.path() + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("lock"));
    if (!QFile::copy(kSecurityDatabase, root + QStringLiteral("security3.fdb")))
        return Fail(QStringLiteral("cannot copy the security database"));
    // Links and copies are not checked; only the security database and firebird.conf must succeed
    // here.
    for (const char *entry : {"plugins", "intl", "UDF", "firebird.msg", "lib", "include"})
        QFile::link(kFirebirdRoot + QLatin1String(entry), root + QLatin1String(entry));
    for (const char *file : {"plugins.conf", "databases.conf", "fbintl.conf"})
        QFile::copy(kConfigFolder + QLatin1String(file), root + QLatin1String(file));
    QFile conf(root + QStringLiteral("firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("cannot write firebird.conf"));
    conf.write(
        QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n")
            .arg(m_port)
            .arg(root + QStringLiteral("security3.fdb"))
            .toUtf8());
    return true;
}

// The copied security database gets the shop's password, through the embedded engine under the
// private configuration.
bool TFirebirdTestServer::SetPassword()
{
    QProcess isql;
    isql.setProcessEnvironment(Environment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                m_root.path() + QStringLiteral("/security3.fdb")});
    isql.write("CREATE OR ALTER USER SYSDBA PASSWORD 'plumbicos' USING PLUGIN Srp; COMMIT;\n");
    isql.closeWriteChannel();
    // The exit code counts only if isql ends within 120 s; the merged channel puts its messages
    // into the failure text.
    if (!isql.waitForFinished(120000) || isql.exitCode() != 0)
        return Fail(QStringLiteral("isql-fb failed: %1").arg(QString::fromLocal8Bit(isql.readAll())));
    return true;
}

bool TFirebirdTestServer::WaitUntilListening()
{
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (m_server.state() != QProcess::Running)
            return Fail(QStringLiteral("server ended: %1").arg(QString::fromLocal8Bit(m_server.readAll())));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (socket.waitForConnected(200))
            return true;
        // Pauses 100 ms between attempts, or less when the server ends, which the next check
        // reports; with the 200 ms connect wait, 150 attempts last up to about 45 seconds.
        m_server.waitForFinished(100);
    }
    return Fail(QStringLiteral("server does not listen on port %1").arg(m_port));
}

void TFirebirdTestServer::Stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // A stopped process does not act on SIGTERM, so it is resumed first; after 15 s without ending
    // it is killed.
    Thaw();
    m_server.terminate();
    if (!m_server.waitForFinished(15000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}
