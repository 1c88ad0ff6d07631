/*
 * Runs the program's database start-up for the configured company and prints the access string and
 * the numbers of customers and orders. Extra arguments give status 2. The first failing check, or
 * any AppError, is written to stderr with status 1.
 */
#include "DbCheckCommand.h"

#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "platform/AppError.h"

namespace {

int fail(CommandContext &context, const QString &text)
{
    context.err << text << '\n';
    return 1;
}

int countAuftraege(TDaba &daba)
{
    // The statement has no parameters, so the callback that supplies their values returns an empty
    // value.
    QSqlQuery query = daba.daba_connect.Select(QStringLiteral("SELECT COUNT(*) FROM AUFTRAGTAB"),
                                               [](const QString &) { return QVariant(); });
    // Without a result row the count reads as 0.
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace

int RunDbCheckCommand(CommandContext &context)
{
    if (!context.args.isEmpty()) {
        context.err << "Aufruf: tarvix-cli db-check\n";
        return 2;
    }
    try {
        const uint8_t mandant = TStartup::PrepareFolders();
        context.out << "DabaZugriffStr: " << AppEnvironment().Get_DabaZugriffStr(mandant) << '\n';
        TDaba daba;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
        // The checks run in the order driver, database, connection; the first that fails picks the
        // message.
        if (!startup.DabaTreiberOk)
            return fail(context, QStringLiteral("Fehler:  Datenbanktreiber nicht gefunden!"));
        if (!startup.DabaExistsOk)
            return fail(context, QStringLiteral("Fehler:  Datenbank nicht gefunden!"));
        if (!daba.daba_connect.Connected())
            return fail(context,
                        QStringLiteral("Fehler:  Die Firebird-Clientbibliothek kann nicht geladen werden!"));
        // The customer count comes from the query the start-up opened.
        context.out << "Kunden: " << daba.kunden_query.RecordCount() << '\n';
        context.out << "Auftraege: " << countAuftraege(daba) << '\n';
    } catch (const AppError &error) {
        return fail(context, error.text());
    }
    return 0;
}
