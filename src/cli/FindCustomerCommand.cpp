/*
 * Reads the search options, opens the database as the program does and prints the customer
 * search's outcome. The outcome is "none", or "full" or "near" followed by the number of the
 * customer found. Bad arguments give the usage text and status 2. A failed connection or any
 * AppError gives status 1. The search itself works on the shared customer query of the local
 * TDaba.
 */
#include "FindCustomerCommand.h"

#include "app/Startup.h"
#include "customers/KundenSucher.h"
#include "data/Daba.h"
#include "platform/AppError.h"

#include <optional>

namespace {

const char *const kUsage = "Aufruf: tarvix-cli find-customer [--name N] [--first-name V] [--town O]\n";

// The texts as given, blanks included; nothing for an unknown option or one without its text.
std::optional<TKundenSuchTexte> parse(const QStringList &args)
{
    TKundenSuchTexte texte;
    // Reads the arguments in pairs of option and text; a repeated option keeps its last text.
    // Example: "--town Ulm --name" fails, because the last option has no text. With no arguments
    // every text stays empty.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        QString *ziel = args[i] == QLatin1String("--name")         ? &texte.Name
                        : args[i] == QLatin1String("--first-name") ? &texte.Vorname
                        : args[i] == QLatin1String("--town")       ? &texte.Ort
                                                                   : nullptr;
        if (!ziel || i + 1 >= args.size())
            return std::nullopt;
        *ziel = args[i + 1];
    }
    return texte;
}

QString ausgabe(TKundenSuchErgebnis ergebnis, const TDaba &daba)
{
    if (ergebnis == TKundenSuchErgebnis::Keiner)
        return QStringLiteral("none");
    const QString art =
        ergebnis == TKundenSuchErgebnis::Voll ? QStringLiteral("full") : QStringLiteral("near");
    // The number is the KNR of the record the customer query stands on after Suchen.
    return art + QLatin1Char(' ') + daba.kunden_queryKNR->AsString();
}

} // namespace

int RunFindCustomerCommand(CommandContext &context)
{
    const std::optional<TKundenSuchTexte> texte = parse(context.args);
    if (!texte) {
        context.err << kUsage;
        return 2;
    }
    try {
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
        // All three start-up failures become one message, reported by the catch below.
        if (!startup.DabaTreiberOk || !startup.DabaExistsOk || !daba.daba_connect.Connected())
            throw AppError(QStringLiteral("Fehler:  Keine Verbindung zur Datenbank!"));
        const TKundenSuchErgebnis ergebnis = TKundenSucher(daba.kunden_query).Suchen(*texte);
        context.out << ausgabe(ergebnis, daba) << '\n';
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    return 0;
}
