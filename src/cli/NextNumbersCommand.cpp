/*
 * Prints the next customer and order numbers of the current company after checking them against
 * its database. The company folders and the number range file are loaded first, then the data
 * module is started. DabaFehler turns the startup result into the first failing reason. AppError
 * text is reported the same way, with status 1.
 */
#include "NextNumbersCommand.h"

#include "app/Startup.h"
#include "data/Daba.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"

namespace {

// Why the company's database could not be reached; empty when it is connected.
QString DabaFehler(const TDabaStartup &startup, const TDaba &daba)
{
    // The checks run in this order, so a missing driver is reported even when the database is also
    // missing.
    if (!startup.DabaTreiberOk)
        return QStringLiteral("Fehler:  Datenbanktreiber nicht gefunden!");
    if (!startup.DabaExistsOk)
        return QStringLiteral("Fehler:  Datenbank nicht gefunden!");
    if (!daba.daba_connect.Connected())
        return QStringLiteral("Fehler:  Die Firebird-Clientbibliothek kann nicht geladen werden!");
    return {};
}

} // namespace

int RunNextNumbersCommand(CommandContext &context)
{
    if (!context.args.isEmpty()) {
        context.err << "Aufruf: tarvix-cli next-numbers\n";
        return 2;
    }
    QString fehler;
    try {
        const uint8_t mandant = TStartup::PrepareFolders();
        TStartup::LoadNummernkreis(mandant);
        TDaba daba;
        fehler = DabaFehler(daba.StartUp(TStartup::DabaZugang(mandant)), daba);
        if (fehler.isEmpty()) {
            TNummernkreis &nummernkreis = Nummernkreis();
            // Both checks run before either number is read, so the numbers printed are the ones
            // held after the checks.
            TFreeNumbers::Check_NextKundennummer(nummernkreis, daba.kunden_query, daba.daba_connect);
            TFreeNumbers::Check_NextAuftragsnummer(nummernkreis, daba.daba_connect);
            context.out << "Kundennummer: " << nummernkreis.Get_Kundennummer() << '\n';
            context.out << "Auftragsnummer: " << nummernkreis.Get_Auftragsnummer() << '\n';
            return 0;
        }
    } catch (const AppError &error) {
        fehler = error.text();
    }
    context.err << fehler << '\n';
    return 1;
}
