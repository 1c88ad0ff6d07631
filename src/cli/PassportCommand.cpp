/*
 * Prints the spectacle passport text of one order and can also write it as a QR PNG. parse
 * collects --order and the shared --png and --scale options. The order number is checked, the
 * order opened and the text built from the order and customer queries and the licence code. The
 * PNG is written before the text is printed.
 */
#include "PassportCommand.h"

#include "OrderAccess.h"
#include "QrCommand.h"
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
        // This may raise AppError for a bad --png or --scale, which is why parse runs inside the
        // try in RunPassportCommand.
        if (TakeQrPngOption(arg, args, next, options.Png))
            continue;
        if (arg != QLatin1String("--order") || next >= args.size())
            return std::nullopt;
        // A repeated --order replaces the earlier one.
        options.Auftragsnummer = args[next++];
    }
    if (!options.Auftragsnummer)
        return std::nullopt;
    return options;
}

QString Brillenpass(int anr)
{
    TDaba daba;
    OpenAuftrag(daba, anr);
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
        const QString text = Brillenpass(ParseAuftragsnummer(*options->Auftragsnummer));
        // The PNG comes first, so a failing file write leaves nothing on standard output.
        WriteQrPng(text, options->Png);
        context.out << text << '\n';
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    return 0;
}
