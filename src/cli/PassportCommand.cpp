#include "PassportCommand.h"

#include "QrCommand.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "orders/Brillenpass.h"
#include "platform/AppError.h"

#include <optional>

namespace {

const char *const kUsage = "Aufruf: tarvix-cli passport --order ANR [--png DATEI [--scale N]]\n";

struct TPassportOptions {
    std::optional<QString> Auftragsnummer; // as given, checked before the database is opened
    TQrPngOptions Png;
};

// Nothing for an unknown option, --order without its number or no --order at all; a bad value of
// --png or --scale raises AppError.
std::optional<TPassportOptions> parse(const QStringList &args)
{
    TPassportOptions options;
    qsizetype next = 0;
    while (next < args.size()) {
        const QString &arg = args[next++];
        if (TakeQrPngOption(arg, args, next, options.Png))
            continue;
        if (arg != QLatin1String("--order") || next >= args.size())
            return std::nullopt;
        options.Auftragsnummer = args[next++];
    }
    if (!options.Auftragsnummer)
        return std::nullopt;
    return options;
}

int Auftragsnummer(const QString &text)
{
    bool ok = false;
    const int anr = text.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("Fehler:  Die Auftragsnummer \"%1\" ist keine Zahl!").arg(text));
    return anr;
}

// The customer query on the order's customer, the order query on the order.
void Locate(TDaba &daba, int anr)
{
    QSqlQuery kunde = daba.daba_connect.Select(QStringLiteral("SELECT KNR FROM AUFTRAGTAB WHERE ANR = :ANR"),
                                               [anr](const QString &) { return QVariant(anr); });
    if (!kunde.next())
        throw AppError(QStringLiteral("Fehler:  Auftrag %1 nicht gefunden!").arg(anr));
    const QVariant knr = kunde.value(0);
    if (knr.isNull() || !daba.kunden_query.Locate({QStringLiteral("KNR")}, {knr}))
        throw AppError(QStringLiteral("Fehler:  Der Kunde von Auftrag %1 wurde nicht gefunden!").arg(anr));
    if (!daba.auftrag_query.Locate({QStringLiteral("ANR")}, {anr}))
        throw AppError(QStringLiteral("Fehler:  Auftrag %1 nicht gefunden!").arg(anr));
}

QString Brillenpass(int anr)
{
    const uint8_t mandant = TStartup::PrepareFolders();
    TDaba daba;
    const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
    if (!startup.DabaTreiberOk || !startup.DabaExistsOk || !daba.daba_connect.Connected())
        throw AppError(QStringLiteral("Fehler:  Keine Verbindung zur Datenbank!"));
    Locate(daba, anr);
    return TBrillenpass::Make_BrillenpassText(daba.auftrag_query, daba.kunden_query,
                                              AppEnvironment().Get_Lizenzcode());
}

} // namespace

int RunPassportCommand(CommandContext &context)
{
    try {
        const std::optional<TPassportOptions> options = parse(context.args);
        if (!options) {
            context.err << kUsage;
            return 2;
        }
        const QString text = Brillenpass(Auftragsnummer(*options->Auftragsnummer));
        WriteQrPng(text, options->Png);
        context.out << text << '\n';
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    return 0;
}
