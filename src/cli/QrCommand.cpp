/*
 * Parses the options and takes the text from one argument or from standard input. It builds a QR
 * symbol with the chosen encoding and quiet zone, then prints it as a 0/1 matrix, writes it as a
 * PNG file, or both. Argument text is kept as raw bytes until it is strictly decoded as UTF-8, so
 * invalid bytes are refused instead of replaced. The --png and --scale parsing and the PNG writing
 * are shared with other commands through TakeQrPngOption and WriteQrPng. Every failure is an
 * AppError whose text goes to standard error with status 1.
 */
#include "QrCommand.h"

#include "platform/AppError.h"
#include "platform/FileWrite.h"
#include "qr/Encoder.h"
#include "qr/QRCodeRenderer.h"
#include "qr/QRCodeSymbol.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <optional>

namespace {

const char *const kHelp =
    "Aufruf: tarvix-cli qr [OPTIONEN] [--] [TEXT]\n"
    "\n"
    "Kodiert TEXT als QR-Code mit Fehlerkorrekturstufe L. Ein als Argument angegebener Text wird\n"
    "unverändert übernommen; nach \"--\" darf er mit \"-\" beginnen. Ohne TEXT wird der Text als UTF-8\n"
    "von der Standardeingabe gelesen; ein einzelner Zeilenumbruch (LF oder CR LF) am Ende wird\n"
    "dabei entfernt, so dass \"echo TEXT | tarvix-cli qr\" den TEXT kodiert. Der Text muss gültiges\n"
    "UTF-8 sein; ein U+FEFF am Anfang gehört zum Text.\n"
    "\n"
    "Optionen:\n"
    "  --matrix               Symbol als Text ausgeben: erste Zeile \"version V mask M mode MODUS\"\n"
    "                         (MODUS numeric, alphanumeric oder byte), danach eine Zeile je Modulzeile,\n"
    "                         1 dunkel, 0 hell, Ruhezone eingeschlossen. Das ist die Vorgabe, wenn\n"
    "                         weder --matrix noch --png angegeben ist.\n"
    "  --png DATEI            Symbol als PNG-Datei schreiben, Ruhezone eingeschlossen\n"
    "  --scale N              Pixel je Modul in der PNG-Datei, 1 bis 100 (Vorgabe 8); das Bild darf\n"
    "                         höchstens 8192 × 8192 Pixel groß sein\n"
    "  --encoding KODIERUNG   auto, numeric, alphanumeric, iso88591, utf8nobom oder utf8bom\n"
    "                         (Vorgabe auto). Achtung: utf8nobom schreibt EF BB BF vor den Text,\n"
    "                         utf8bom nicht.\n"
    "  --quiet-zone N         Breite der Ruhezone in Modulen, 0 bis 100 (Vorgabe 4)\n"
    "  -h, --help             diese Hilfe ausgeben\n"
    "\n"
    "Ein leerer Text ergibt keinen QR-Code. Bei einem Fehler endet der Befehl mit Status 1.\n";

// ParseEncoding looks names up exactly and case-sensitively, so "Auto" is unknown.
const QList<QPair<QString, TQRCodeEncoding>> kEncodings = {
    {QStringLiteral("auto"), TQRCodeEncoding::qrAuto},
    {QStringLiteral("numeric"), TQRCodeEncoding::qrNumeric},
    {QStringLiteral("alphanumeric"), TQRCodeEncoding::qrAlphanumeric},
    {QStringLiteral("iso88591"), TQRCodeEncoding::qrISO88591},
    {QStringLiteral("utf8nobom"), TQRCodeEncoding::qrUTF8NoBOM},
    {QStringLiteral("utf8bom"), TQRCodeEncoding::qrUTF8BOM},
};

// Pixels per side of a PNG file, 256 MiB in memory.
constexpr int kMaxPngSide = 8192;

// The defaults match the help text: automatic encoding, quiet zone 4, and scale 8 in Png.
struct TQrOptions {
    std::optional<QByteArray> Text; // the argument's bytes, decoded only once they are checked
    TQrPngOptions Png;
    bool Matrix = false;
    TQRCodeEncoding Encoding = TQRCodeEncoding::qrAuto;
    int QuietZone = 4;
    // Help is only recorded here; RunQrCommand acts on it after all options are parsed, so a bad
    // option still fails first.
    bool Help = false;
};

// The argument after an option; next moves past it.
QString TakeValue(const QStringList &args, qsizetype &next, const QString &option)
{
    if (next >= args.size())
        throw AppError(QStringLiteral("Für %1 fehlt ein Wert.").arg(option));
    return args[next++];
}

// An empty name would otherwise pass for no file at all.
QString TakePngFile(const QStringList &args, qsizetype &next, const QString &option)
{
    const QString fileName = TakeValue(args, next, option);
    if (fileName.isEmpty())
        throw AppError(QStringLiteral("Der Dateiname für %1 ist leer.").arg(option));
    return fileName;
}

// Used for --quiet-zone and --scale; for example --scale 0 or --scale x fails with the range 1 to
// 100 in the message.
int ParseNumber(const QString &option, const QString &value, int minimum, int maximum)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        throw AppError(QStringLiteral("Ungültige Zahl für %1: \"%2\" (erlaubt sind %3 bis %4).")
                           .arg(option, value)
                           .arg(minimum)
                           .arg(maximum));
    return number;
}

TQRCodeEncoding ParseEncoding(const QString &value)
{
    for (const auto &[name, encoding] : kEncodings)
        if (value == name)
            return encoding;
    throw AppError(QStringLiteral("Unbekannte Kodierung: \"%1\" (erlaubt sind auto, numeric, alphanumeric, "
                                  "iso88591, utf8nobom und utf8bom).")
                       .arg(value));
}

// Options and file names come as Qt decoded them; the text comes as the bytes the system handed over.
TQrOptions ParseOptions(const CommandContext &context)
{
    const QStringList &args = context.args;
    TQrOptions options;
    QList<QByteArray> texts;
    qsizetype next = 0;
    while (next < args.size()) {
        const qsizetype index = next++;
        const QString &arg = args[index];
        // Everything after -- is text, taken from the raw bytes; more than one such argument fails
        // below.
        if (arg == QStringLiteral("--")) {
            // The raw bytes are taken at the same positions the arguments have in args.
            texts += context.argBytes.mid(next);
            break;
        }
        if (TakeQrPngOption(arg, args, next, options.Png))
            continue;
        if (arg == QStringLiteral("--matrix"))
            options.Matrix = true;
        else if (arg == QStringLiteral("--encoding"))
            options.Encoding = ParseEncoding(TakeValue(args, next, arg));
        else if (arg == QStringLiteral("--quiet-zone"))
            options.QuietZone = ParseNumber(arg, TakeValue(args, next, arg), 0, 100);
        else if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
            options.Help = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw AppError(QStringLiteral("Unbekannte Option: %1 (Hilfe mit tarvix-cli qr --help; ein Text, "
                                          "der mit \"-\" beginnt, folgt nach \"--\").")
                               .arg(arg));
        else
            texts += context.argBytes.at(index);
    }
    // Two words without quotes arrive as two texts, as in qr a b, and are refused rather than
    // joined.
    if (texts.size() > 1)
        throw AppError(QStringLiteral("Es ist nur ein Text erlaubt; einen Text mit Leerzeichen in "
                                      "Anführungszeichen setzen."));
    if (!texts.isEmpty())
        options.Text = texts.first();
    return options;
}

// Strict: an invalid byte, an encoded surrogate or a character cut off at the end is refused, where
// the decoder would otherwise put U+FFFD in its place or drop it. A leading U+FEFF is part of the
// text, not a mark to drop.
QString DecodeUtf8(const QByteArray &bytes, const QString &source)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    // hasError is checked after the whole input is decoded, so one bad byte anywhere refuses the
    // text.
    if (decoder.hasError())
        throw AppError(QStringLiteral("%1 ist kein gültiges UTF-8.").arg(source));
    return text;
}

// A file or a pipe usually ends with one line break that is not part of the text.
QString ReadStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Die Standardeingabe kann nicht gelesen werden."));
    QByteArray bytes = input.readAll();
    // Only one break is removed: abc followed by CR LF gives abc, two LFs leave one, and a lone CR
    // at the end stays.
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    return DecodeUtf8(bytes, QStringLiteral("Die Standardeingabe"));
}

TQRCodeSymbol BuildSymbol(const QString &text, const TQrOptions &options)
{
    // Checked first, so standard input that held only a line break is refused too.
    if (text.isEmpty())
        throw AppError(QStringLiteral("Der Text ist leer; ein leerer Text ergibt keinen QR-Code."));
    TQRCodeSymbol symbol;
    // Every setter encodes anew; the text comes last, so that it is measured only in the chosen
    // encoding, which may drop characters, and not first in the automatic one.
    try {
        symbol.SetEncoding(options.Encoding);
        symbol.SetQuietZone(options.QuietZone);
        symbol.SetData(text.toStdU16String());
    } catch (const TTextTooLongError &) {
        throw AppError(QStringLiteral("Der Text ist zu lang für einen QR-Code (höchstens 7089 Ziffern, "
                                      "4296 alphanumerische Zeichen oder 2953 Bytes)."));
    }
    return symbol;
}

QString ModeName(TMode mode)
{
    switch (mode) {
    case TMode::qmNumeric:
        return QStringLiteral("numeric");
    case TMode::qmAlphanumeric:
        return QStringLiteral("alphanumeric");
    default:
        return QStringLiteral("byte");
    }
}

void PrintMatrix(const QString &text, const TQRCodeSymbol &symbol, QTextStream &out)
{
    // Version, mask and mode come from a separate encoding of the same text with the symbol's
    // encoding at level L.
    const TQRCode code = TEncoder::Encode(text.toStdU16String(), symbol.Encoding(), TErrorCorrectionLevel::L);
    out << "version " << code.Version << " mask " << code.MaskPattern << " mode " << ModeName(code.Mode)
        << '\n';
    for (int row = 0; row < symbol.Rows(); ++row) {
        // Each line starts all light and marks dark modules with 1; a symbol of 29 rows and
        // columns prints 29 lines of 29 characters.
        QString line(symbol.Columns(), QLatin1Char('0'));
        for (int column = 0; column < symbol.Columns(); ++column)
            if (symbol.IsBlack(row, column))
                line[column] = QLatin1Char('1');
        out << line << '\n';
    }
}

// Checked before any pixel is allocated: the largest symbol with the widest quiet zone at the largest
// scale would need gigabytes.
void CheckPngSize(const TQRCodeSymbol &symbol, int scale)
{
    // For example, 29 columns at scale 8 give 232 pixels; 82 columns at scale 100 give 8200 and
    // are refused.
    const int side = symbol.Columns() * scale;
    if (side > kMaxPngSide)
        throw AppError(QStringLiteral("Das Bild wäre %1 × %1 Pixel groß; erlaubt sind höchstens %2 × %2. "
                                      "Bitte --scale oder --quiet-zone verkleinern.")
                           .arg(side)
                           .arg(kMaxPngSide));
}

// The PNG form of the symbol, each module a square of scale pixels.
QByteArray PngData(const TQRCodeSymbol &symbol, int scale)
{
    CheckPngSize(symbol, scale);
    const QImage modules = RenderQRCodeImage(symbol);
    // FastTransformation repeats pixels without blending, so each module stays a hard-edged square
    // of scale pixels.
    const QImage image =
        modules.scaled(modules.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A failed allocation gives a null image instead of throwing.
    if (image.isNull())
        throw AppError(QStringLiteral("Für das Bild reicht der Speicher nicht."));
    QByteArray data;
    // The PNG is encoded into memory, so the file is written only once encoding has succeeded.
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw AppError(QStringLiteral("Das Bild kann nicht als PNG kodiert werden."));
    return data;
}

void WritePng(const TQRCodeSymbol &symbol, const TQrPngOptions &png)
{
    if (png.PngFile)
        WriteWholeFile(*png.PngFile, PngData(symbol, png.Scale));
}

} // namespace

bool TakeQrPngOption(const QString &option, const QStringList &args, qsizetype &next, TQrPngOptions &png)
{
    // The value is consumed through next; a repeated --png or --scale replaces the earlier one.
    if (option == QStringLiteral("--png"))
        png.PngFile = TakePngFile(args, next, option);
    else if (option == QStringLiteral("--scale"))
        png.Scale = ParseNumber(option, TakeValue(args, next, option), 1, 100);
    else
        return false;
    return true;
}

void WriteQrPng(const QString &text, const TQrPngOptions &png)
{
    // Default options mean automatic encoding and a quiet zone of 4, since this path has no
    // --encoding or --quiet-zone.
    WritePng(BuildSymbol(text, TQrOptions()), png);
}

int RunQrCommand(CommandContext &context)
{
    try {
        const TQrOptions options = ParseOptions(context);
        if (options.Help) {
            context.out << kHelp;
            return 0;
        }
        const QString text =
            options.Text ? DecodeUtf8(*options.Text, QStringLiteral("Der Text")) : ReadStandardInput();
        const TQRCodeSymbol symbol = BuildSymbol(text, options);
        // The PNG is written before the matrix is printed, so a failing file leaves no matrix
        // output.
        WritePng(symbol, options.Png);
        // The matrix is printed with --matrix or when no PNG file was asked for; with both options
        // both outputs are made.
        if (options.Matrix || !options.Png.PngFile)
            PrintMatrix(text, symbol, context.out);
        return 0;
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
}
