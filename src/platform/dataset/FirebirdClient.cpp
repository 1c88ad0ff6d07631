/*
 * Loads the Firebird client library at run time and calls its C API through functions looked up by
 * name: creating a database, trying an attach with a timeout, and keeping the client from acting
 * on termination signals. Each call in this file gets its function through resolve, which loads
 * the system library on first need when no Load has succeeded yet, and raises DatabaseError when
 * the library or the symbol is missing. The first library that loads is kept for the rest of the
 * run and serves every look-up.
 */
#include "FirebirdClient.h"

#include "platform/AppError.h"
#include "platform/TerminationSignals.h"
#include "platform/dataset/FirebirdErrorText.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <cerrno>
#include <ibase.h>
#include <memory>

namespace {

const QString kSystemLibrary = QStringLiteral("libfbclient.so.2");

// The first library loaded serves every call into the client; the loads after it only test.
QLibrary *&clientLibrary()
{
    static QLibrary *library = nullptr;
    return library;
}

bool tryLoad(const QString &path)
{
    // Owned here until it becomes the client library; a later successful load only proves that the
    // library loads, and its object is deleted on return.
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return false;
    if (!clientLibrary())
        clientLibrary() = library.release();
    return true;
}

template <typename Function> Function resolve(const char *name)
{
    // Without an earlier successful Load, every call tries the system library again until one load
    // works.
    if (!clientLibrary() && !tryLoad(kSystemLibrary))
        throw DatabaseError(QStringLiteral("Die Firebird-Clientbibliothek kann nicht geladen werden."));
    auto function = reinterpret_cast<Function>(clientLibrary()->resolve(name));
    if (!function)
        throw DatabaseError(
            QStringLiteral("Die Firebird-Clientbibliothek kennt %1 nicht.").arg(QLatin1String(name)));
    return function;
}

QString statusText(const ISC_STATUS *status)
{
    const auto interpret = resolve<decltype(&fb_interpret)>("fb_interpret");
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *vector = status;
    // fb_interpret moves the vector pointer past each message it writes and returns 0 after the
    // last, so every message of the vector is joined with " - ".
    while (interpret(buffer, sizeof buffer, &vector) > 0)
        lines.append(QString::fromLocal8Bit(buffer));
    return lines.join(QStringLiteral(" - "));
}

bool failed(const ISC_STATUS *status)
{
    // A first entry of 1 marks a vector that carries an error code; a zero code in the second
    // entry means the call succeeded.
    return status[0] == 1 && status[1] != 0;
}

QString quoted(QString text)
{
    // Doubles every single quote for an SQL literal: O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The parameters of an attach: user, password and how long to wait for the server.
QByteArray attachParameters(const QString &user, const QString &password, int timeoutSeconds)
{
    // Each item is its tag, a one-byte length and the bytes; the timeout goes as four bytes with
    // the least significant first, so 10 seconds is 0A 00 00 00.
    QByteArray dpb(1, char(isc_dpb_version1));
    const auto add = [&dpb](char item, const QByteArray &value) {
        dpb.append(item).append(char(value.size())).append(value);
    };
    add(isc_dpb_user_name, user.toUtf8());
    add(isc_dpb_password, password.toUtf8());
    QByteArray timeout(4, 0);
    for (int i = 0; i < 4; ++i)
        timeout[i] = char((timeoutSeconds >> (8 * i)) & 0xff);
    add(isc_dpb_connect_timeout, timeout);
    return dpb;
}

// Asked before the client shuts down its connections; a shutdown because of a signal is refused,
// every other one (the program's exit) goes ahead.
int refuseSignalShutdown(const int reason, const int, void *)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

bool TFirebirdClient::Load(const QString &folder, const QString &libraryName)
{
    const QString local = folder + libraryName;
    // The folder is joined to the name as it stands, so it must end with its separator; an empty
    // folder or a missing file falls back to the name alone.
    if (!folder.isEmpty() && QFileInfo::exists(local))
        return tryLoad(QFileInfo(local).absoluteFilePath());
    return tryLoad(libraryName);
}

void TFirebirdClient::CreateDatabase(const QString &access, const QString &user, const QString &password)
{
    const auto execute = resolve<decltype(&isc_dsql_execute_immediate)>("isc_dsql_execute_immediate");
    const auto detach = resolve<decltype(&isc_detach_database)>("isc_detach_database");
    const QByteArray sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 16384 "
                                          "DEFAULT CHARACTER SET UTF8")
                               .arg(quoted(access), quoted(user), quoted(password))
                               .toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    // The statement attaches by itself, filling the zero database handle, which is detached again
    // once the database exists.
    PrepareAttach();
    execute(status, &database, &transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
    if (failed(status))
        throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2")
                                .arg(access, statusText(status)));
    detach(status, &database);
}

void TFirebirdClient::PrepareAttach()
{
    // Registered at most once a run, after the first success; while registration fails, each
    // attach tries again.
    static bool signalsLeftToProgram = false;
    if (TTerminationSignals::Installed() && !signalsLeftToProgram) {
        const auto shutdownCallback = resolve<decltype(&fb_shutdown_callback)>("fb_shutdown_callback");
        ISC_STATUS_ARRAY status = {};
        shutdownCallback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);
        signalsLeftToProgram = !failed(status);
    }
    // The client loops while errno reports an interrupted call, even after the call has succeeded.
    errno = 0;
}

bool TFirebirdClient::IsServerAccess(const QString &access)
{
    // "host:/db/x.fdb" names a server, "/db/x.fdb" a local path, and "x.fdb" without a colon is
    // taken as local too.
    return !access.startsWith(QLatin1Char('/')) && access.contains(QLatin1Char(':'));
}

QString TFirebirdClient::TryAttach(const QString &access, const QString &user, const QString &password,
                                   int timeoutSeconds)
{
    const auto attach = resolve<decltype(&isc_attach_database)>("isc_attach_database");
    const auto detach = resolve<decltype(&isc_detach_database)>("isc_detach_database");
    const QByteArray name = access.toUtf8();
    const QByteArray dpb = attachParameters(user, password, timeoutSeconds);
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    QElapsedTimer waited;
    waited.start();
    PrepareAttach();
    attach(status, short(name.size()), name.constData(), &database, short(dpb.size()), dpb.constData());
    if (failed(status)) {
        // A failure that comes within a second of the full timeout counts as a server that did not
        // answer: with 10 seconds, any failure after 9000 ms.
        if (waited.elapsed() >= (timeoutSeconds - 1) * 1000LL)
            return QStringLiteral("Der Datenbankserver hat nicht innerhalb von %1 Sekunden geantwortet.")
                .arg(timeoutSeconds);
        return FirebirdErrorText::fromCode(status[1]);
    }
    // Cleared again before the detach, for the same reason as in PrepareAttach.
    errno = 0;
    detach(status, &database);
    return {};
}
