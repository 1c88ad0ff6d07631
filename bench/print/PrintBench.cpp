// One layout of the order sheet (letterhead and passport code) into a preview document, against the
// same texts, lines and code drawn directly with QPainter into a QPicture, on one synthetic database
// in one run: the layout's own work (reading the record, measuring, placing) over the bare drawing.
// Then the time to write the laid-out sheet as PDF with TPreviewDocument::SavePdf, as tarvix-cli
// print does after the layout.
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "config/Mandant.h"
#include "orders/Brillenpass.h"
#include "platform/OffscreenPlatform.h"
#include "platform/preview/PageFont.h"
#include "platform/preview/PreviewDocument.h"
#include "print/Auftragsblatt.h"
#include "qr/QRCodeRenderer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextStream>
#include <utility>

namespace {

const int kRounds = 7;
const int kSheets = 200; // per round, so that a round lasts long enough to time
const double kMaxRatio = 1.5;

// A company with every line of the letterhead.
TMandantData Firma()
{
    const std::pair<QString TMandantData::*, const char *> werte[] = {
        {&TMandantData::Firma, "Optik Sonnenschein"},
        {&TMandantData::Strasse, "Marktplatz 3"},
        {&TMandantData::Plz, "12345"},
        {&TMandantData::Ort, "Musterstadt"},
        {&TMandantData::Telefon, "0221 123456"},
        {&TMandantData::Mobil, "0171 1234567"},
        {&TMandantData::Telefax, "0221 123457"},
        {&TMandantData::Email, "info@optik-sonnenschein.example"},
        {&TMandantData::Internet, "www.sonnenschein.example"},
    };
    TMandantData firma;
    for (const auto &[feld, wert] : werte)
        firma.*feld = QString::fromUtf8(wert);
    return firma;
}

// What the sheet recorded, drawn with QPainter alone: each text at its top-left corner in its font
// sized in page units, each line with its pen, the code into its fitted rectangle.
void Zeichnen(const TPreviewPage &page, QPainter &painter)
{
    for (const TPageText &text : page.Texts()) {
        const QFont font = PageFont::InUnits(text.Font);
        painter.setFont(font);
        painter.setPen(text.Colour);
        painter.drawText(QPointF(text.TopLeft.x(), text.TopLeft.y() + QFontMetricsF(font).ascent()),
                         text.Text);
    }
    for (const TPageLine &line : page.Lines()) {
        painter.setPen(QPen(line.Colour, line.PenWidth));
        painter.drawLine(line.From, line.To);
    }
    for (const TPageImage &image : page.Images())
        painter.drawImage(image.Target, image.Image);
}

void Pruefen(const TPreviewDocument &document)
{
    if (document.PageCount() != 1 || document.Page(0).Images().size() != 1 ||
        document.Page(0).Texts().size() < 40)
        qFatal("the sheet was not laid out in full");
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTextStream out(stdout);
    TBenchDatabase database(50, 100, out);
    TDaba &daba = database.Daba();
    daba.kunden_query.Open();
    daba.auftrag_query.Open();
    if (daba.auftrag_query.IsEmpty())
        qFatal("the first customer has no order");

    const QImage bitmap = RenderQRCodeImage(TBrillenpass::Make_BrillenpassText(
        daba.auftrag_query, daba.kunden_query, QStringLiteral("FilialeNord")));
    const TMandantData firma = Firma();
    const TAuftragsblattDaten daten{firma, daba.kunden_query, daba.auftrag_query, 1, 1, bitmap};
    TPreviewDocument document;
    const qint64 layout = BestOf(kRounds, [&] {
        for (int sheet = 0; sheet < kSheets; ++sheet)
            TAuftragsblatt::Drucken_Rechnung(document, daten);
    });
    Pruefen(document);
    const TPreviewPage &page = document.Page(0);
    const qint64 direkt = BestOf(kRounds, [&] {
        for (int sheet = 0; sheet < kSheets; ++sheet) {
            QPicture picture;
            QPainter painter(&picture);
            Zeichnen(page, painter);
        }
    });

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    const qint64 pdfZeit = BestOf(kRounds, [&] { document.SavePdf(pdf); });

    const bool ok = ReportRatio(out, QStringLiteral("Auftragsblatt je Blatt (QPicture direkt)"),
                                direkt / kSheets, layout / kSheets, kMaxRatio);
    out << "PDF schreiben (TPreviewDocument::SavePdf, ein Blatt): " << pdfZeit / 1000 << " us\n";
    out << (ok ? "Ziel erreicht\n" : "Ziel verfehlt\n");
    return 0;
}
