#include "FirebirdClient.h"

#include "platform/AppError.h"
#include "platform/TerminationSignals.h"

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
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return false;
    if (!clientLibrary())
        clientLibrary() = library.release();
    return true;
}

template <typename Function> Function resolve(const char *name)
{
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
    while (interpret(buffer, sizeof buffer, &vector) > 0)
        lines.append(QString::fromLocal8Bit(buffer));
    return lines.join(QStringLiteral(" - "));
}

bool failed(const ISC_STATUS *status)
{
    return status[0] == 1 && status[1] != 0;
}

QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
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
    PrepareAttach();
    execute(status, &database, &transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr);
    if (failed(status))
        throw DatabaseError(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: %2")
                                .arg(access, statusText(status)));
    detach(status, &database);
}

void TFirebirdClient::PrepareAttach()
{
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
