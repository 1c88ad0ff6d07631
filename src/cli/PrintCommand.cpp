/*
 * Writes an order's order sheet to a PDF file using the company's stored print settings, with
 * --medium and --qr or --no-qr overriding them for this run. parse only checks the shape of the
 * arguments and the medium. Drucken then checks the file name and order number, opens the order,
 * and loads the company and print settings. It renders the QR image when wanted, lays out the
 * sheet into a preview document and saves that as PDF.
 */
#include "PrintCommand.h"

#include "OrderAccess.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "config/Mandant.h"
#include "data/Daba.h"
#include "orders/Brillenpass.h"
#include "platform/AppError.h"
#include "platform/preview/PreviewDocument.h"
#include "print/Auftragsblatt.h"
#include "print/DruckvorschauKonfig.h"
#include "qr/QRCodeRenderer.h"

#include <optional>

namespace {

const char *const kUsage =
    "Aufruf: tarvix-cli print --order ANR --pdf DATEI [--medium 1|2] [--qr | --no-qr]\n";

struct TPrintOptions {
    QString Auftragsnummer; // as given, checked before the database is opened
    QString PdfFile;
    // Unset means the stored setting is kept.
    std::optional<uint8_t> Medium;
    std::optional<uint8_t> QRCode;
};

uint8_t Medium(const QString &text)
{
    // Only the exact texts 1 and 2 pass, so "01" or " 2" is refused although toInt would read
    // them.
    if (text != QLatin1String("1") && text != QLatin1String("2"))
        throw AppError(
            QStringLiteral("Fehler:  Ungültiges Medium \"%1\" (erlaubt sind 1 für ein leeres Blatt "
                           "und 2 für Briefpapier)!")
                .arg(text));
    return uint8_t(text.toInt());
}

// Nothing for an unknown option, an option without its value, or without --order or --pdf; a bad
// medium raises AppError.
std::optional<TPrintOptions> parse(const QStringList &args)
{
    TPrintOptions options;
    std::optional<QString> anr;
    std::optional<QString> pdf;
    qsizetype next = 0;
    while (next < args.size()) {
        const QString &arg = args[next++];
        // These two take no value, so they are handled before the check for a following argument;
        // the later one wins.
        if (arg == QLatin1String("--qr") || arg == QLatin1String("--no-qr")) {
            options.QRCode = arg == QLatin1String("--qr") ? 1 : 0;
            continue;
        }
        // Any other option at the end, such as a trailing --order, gives the usage text.
        if (next >= args.size())
            return std::nullopt;
        if (arg == QLatin1String("--order"))
            anr = args[next++];
        else if (arg == QLatin1String("--pdf"))
            pdf = args[next++];
        else if (arg == QLatin1String("--medium"))
            options.Medium = Medium(args[next++]);
        else
            return std::nullopt;
    }
    if (!anr || !pdf)
        return std::nullopt;
    options.Auftragsnummer = *anr;
    options.PdfFile = *pdf;
    return options;
}

// The stored print settings, changed by the options for this run only.
TDruckvorschauData Druckwahl(const TPrintOptions &options)
{
    TDruckvorschauData wahl = DruckvorschauKonfig().Data;
    if (options.Medium)
        wahl.Medium = *options.Medium;
    if (options.QRCode)
        wahl.QRCode = *options.QRCode;
    return wahl;
}

void Drucken(const TPrintOptions &options)
{
    // An empty --pdf value passes parse and is refused here, before the database is opened.
    if (options.PdfFile.isEmpty())
        throw AppError(QStringLiteral("Fehler:  Der Dateiname für --pdf ist leer!"));
    const int anr = ParseAuftragsnummer(options.Auftragsnummer);
    TDaba daba;
    const uint8_t mandant = OpenAuftrag(daba, anr);
    // Both loads must come before Druckwahl and Mandant() below, which read the settings they
    // fill.
    TStartup::LoadMandant(mandant);
    TStartup::LoadDruckvorschau(mandant);
    const TDruckvorschauData wahl = Druckwahl(options);
    // Only a QRCode value of exactly 1 renders the passport text; any other value passes an empty
    // image.
    const QImage bitmap = wahl.QRCode == 1
                              ? RenderQRCodeImage(TBrillenpass::Make_BrillenpassText(
                                    daba.auftrag_query, daba.kunden_query, AppEnvironment().Get_Lizenzcode()))
                              : QImage();
    TPreviewDocument document;
    TAuftragsblatt::Drucken_Rechnung(document, {Mandant().MandantData, daba.kunden_query, daba.auftrag_query,
                                                wahl.Medium, wahl.QRCode, bitmap});
    document.SavePdf(options.PdfFile);
}

} // namespace

int RunPrintCommand(CommandContext &context)
{
    try {
        const std::optional<TPrintOptions> options = parse(context.args);
        if (!options) {
            context.err << kUsage;
            return 2;
        }
        Drucken(*options);
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    return 0;
}
