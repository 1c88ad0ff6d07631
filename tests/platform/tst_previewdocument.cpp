/*
 * Checks TPreviewDocument and its canvas, which record texts, lines and images on pages measured
 * in 0.01 mm units, with A4 being 21000 × 29700. Each drawing test follows one order: BeginDoc,
 * drawing through Canvas(), EndDoc, and only then reading Page(0). The output tests write the
 * recorded page as a PDF, either through SavePdf or through Print onto a PDF printer. The result
 * is read back with the pdftotext tool, and the word boxes, given in points, are compared with the
 * positions that were drawn in units.
 */
#include "platform/AppError.h"
#include "platform/preview/PreviewDocument.h"
#include "support/TestSupport.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 2540 units (0.01 mm each) make an inch of 72 points; for example, 2500 units is 2500 × 72 / 2540
// ≈ 70.87 points.
constexpr double kPointsPerUnit = 72.0 / 2540.0;

// A word's box as pdftotext -bbox writes it, with y counted down from the page's top, matching the
// sheet's own y.
struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points
};

// The words of the first page as pdftotext places them.
QMap<QString, WordBox> ReadWords(const QString &pdf, QSizeF *pageSize)
{
    // Without pdftotext the whole run ends with qFatal instead of skipping the test.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext fehlt (poppler-utils, scripts/install-packages.sh test)re");
    QProcess process;
    // The output name "-" sends the bbox HTML to standard output, which is parsed below with
    // regular expressions.
    process.start(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    const auto pageMatch = page.match(html);
    // If no page element is found, pageSize keeps whatever the caller passed in.
    if (pageMatch.hasMatch())
        *pageSize = QSizeF(pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble());
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QMap<QString, WordBox> words;
    // Words are keyed by their text, so a word that occurs twice keeps only the last box inserted.
    for (const auto &match : word.globalMatch(html))
        words.insert(match.captured(5), {match.captured(1).toDouble(), match.captured(2).toDouble(),
                                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    return words;
}

} // namespace

class TestPreviewDocument : public QObject {
    Q_OBJECT

private slots:
    // A new document is A4 portrait, and ConvertX and ConvertY scale by 10 (100 → 1000, 2 → 20).
    // Letter landscape puts the 279.4 mm side across, giving 27940 × 21590.
    void paperAndUnits()
    {
        TPreviewDocument document;
        QCOMPARE(document.PaperSize(), QSize(21000, 29700));
        QCOMPARE(document.PageBounds(), QRect(0, 0, 21000, 29700));
        QCOMPARE(document.ConvertX(100), 1000);
        QCOMPARE(document.ConvertY(2), 20);
        document.SetPaper(QPageSize(QPageSize::Letter), QPageLayout::Landscape);
        QCOMPARE(document.PaperSize(), QSize(27940, 21590));
    }

    // One MoveTo followed by two LineTo calls records two lines, the second starting where the
    // first ended.
    void recordsWhatIsDrawn()
    {
        TPreviewDocument document;
        document.BeginDoc();
        QVERIFY(document.Creating());
        TPreviewCanvas &canvas = document.Canvas();
        canvas.SetFontSize(12);
        canvas.TextOut(2500, 5500, QStringLiteral("Muster"));
        canvas.MoveTo(2500, 6000);
        canvas.LineTo(19000, 6000);
        canvas.LineTo(19000, 7000);
        document.EndDoc();

        QVERIFY(!document.Creating());
        // Once EndDoc has run there is no canvas, and asking for one throws AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, document.Canvas());
        QCOMPARE(document.PageCount(), 1);
        const TPreviewPage &page = document.Page(0);
        QCOMPARE(page.PaperSize(), QSize(21000, 29700));
        QCOMPARE(page.Texts().size(), 1u);
        QCOMPARE(page.Texts()[0].TopLeft, QPoint(2500, 5500));
        QCOMPARE(page.Texts()[0].Font.pointSize(), 12);
        QVERIFY(!page.Texts()[0].Opaque);
        QCOMPARE(page.Lines().size(), 2u);
        QCOMPARE(page.Lines()[1].From, QPoint(19000, 6000));
        QCOMPARE(page.Lines()[1].To, QPoint(19000, 7000));
        // The new page's pen: 0.2 mm, black.
        QCOMPARE(page.Lines()[0].PenWidth, 20);
        QCOMPARE(page.Lines()[0].Colour, QColor(Qt::black));

        // A second BeginDoc starts over: there is still one page, and the text drawn before is
        // gone.
        document.BeginDoc();
        document.EndDoc();
        QCOMPARE(document.PageCount(), 1);
        QVERIFY(document.Page(0).Texts().empty());
    }

    // Liberation Sans is accepted where Arial is missing, because its advance widths match
    // Arial's.
    void arialTextMetrics()
    {
        TPreviewDocument document;
        document.BeginDoc();
        TPreviewCanvas &canvas = document.Canvas();
        canvas.SetFontName(QStringLiteral("Arial"));
        canvas.SetFontSize(10);
        canvas.TextOut(0, 0, QStringLiteral("x"));
        const QString family = QFontInfo(document.Page(0).Texts()[0].Font).family();
        QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
        // Arial's advance widths add up to 16052/2048 em; 10 pt is 353 units at 2540 dpi (27.7 mm).
        const int width = canvas.TextWidth(QStringLiteral("Refraktionsdaten:"));
        // Worked: 16052 / 2048 × 353 ≈ 2766.8, so the width must lie within 10 units of 2767. This
        // assumes the 353-unit em from the comment above.
        QVERIFY2(qAbs(width - 2767) <= 10, qPrintable(QString::number(width)));
        // Ascent plus descent: 2288/2048 em.
        QCOMPARE(canvas.TextHeight(QStringLiteral("Refraktionsdaten:")), 394);
        // Twice the size must give twice the width, to within 4 units, so widths scale with the
        // point size.
        canvas.SetFontSize(20);
        QVERIFY(qAbs(canvas.TextWidth(QStringLiteral("Refraktionsdaten:")) - 2 * width) <= 4);
        // A soft hyphen is printed, so it takes the width of a hyphen.
        QCOMPARE(canvas.TextWidth(QStringLiteral("Optik \u00AD Haus")), canvas.TextWidth("Optik - Haus"));
        document.EndDoc();
    }

    // Each row gives an image, a target and the expected fitted rectangle. The image keeps its
    // aspect ratio, fills the target in one direction and is centred in the other. For 40 × 10 in
    // 1000 × 1000, the height is 1000 × 10 / 40 = 250 and the top is (1000 − 250) / 2 = 375. For
    // 25 × 25 in 3333 × 5200, the top is 9911 + (5200 − 3333) / 2 = 10844.
    void stretchDrawFits_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("QR-Code, vergrößert")
            << QSize(25, 25) << QRect(14667, 9911, 3333, 5200) << QRect(14667, 10844, 3333, 3333);
        QTest::newRow("breit") << QSize(40, 10) << QRect(0, 0, 1000, 1000) << QRect(0, 375, 1000, 250);
        QTest::newRow("verkleinert") << QSize(400, 200) << QRect(100, 100, 100, 100)
                                     << QRect(100, 125, 100, 50);
    }

    void stretchDrawFits()
    {
        QFETCH(QSize, image);
        QFETCH(QRect, target);
        QFETCH(QRect, fitted);
        TPreviewDocument document;
        document.BeginDoc();
        document.Canvas().StretchDraw(target, QImage(image, QImage::Format_RGB32));
        document.EndDoc();
        QCOMPARE(document.Page(0).Images().size(), 1u);
        QCOMPARE(document.Page(0).Images()[0].Target, fitted);
    }

    // A null image is not recorded at all, rather than being kept as an empty image entry.
    void stretchDrawOfEmptyImageDrawsNothing()
    {
        TPreviewDocument document;
        document.BeginDoc();
        document.Canvas().StretchDraw(QRect(0, 0, 3333, 5200), QImage());
        document.EndDoc();
        QVERIFY(document.Page(0).Images().empty());
    }

    // Modules of a QR code stay sharp however the painter was set up.
    void imagesRenderWithoutSmoothing()
    {
        QImage checker(2, 2, QImage::Format_RGB32);
        checker.fill(Qt::white);
        checker.setPixel(0, 0, qRgb(0, 0, 0));
        checker.setPixel(1, 1, qRgb(0, 0, 0));
        TPreviewDocument document;
        document.BeginDoc();
        document.Canvas().StretchDraw(QRect(0, 0, 1000, 1000), checker);
        document.EndDoc();

        QImage device(100, 100, QImage::Format_RGB32);
        device.fill(Qt::red);
        QPainter painter(&device);
        // The smooth-pixmap hint is set on purpose, so the check proves that Render turns it off
        // for images.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A scale of 0.1 maps the 1000-unit target onto 100 device pixels, so each image pixel
        // covers 50 × 50.
        document.Page(0).Render(painter, 0.1);
        painter.end();
        // Every pixel is compared: blended grey at the quadrant borders fails, and any red left
        // over would show an area that was not drawn.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QCOMPARE(device.pixel(x, y), ((x < 50) == (y < 50)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }

    // SavePdf into a folder that does not exist throws FileError and leaves no file behind.
    void savePdfIntoMissingFolderRaises()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fehlt/blatt.pdf"));
        TPreviewDocument document;
        document.BeginDoc();
        document.EndDoc();
        QVERIFY_THROWS_EXCEPTION(FileError, document.SavePdf(pdf));
        QVERIFY(!QFile::exists(pdf));
    }

    // The text keeps its place on paper, as text, whether written as PDF or printed.
    void textPlacedOnPaper_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("SavePdf") << false;
        QTest::newRow("Print") << true;
    }

    // Both output routes must give an A4 page and place the title's top-left at 25 mm, 110 mm, and
    // its right end where the measured width says, each within 0.3 mm.
    void textPlacedOnPaper()
    {
        QFETCH(bool, print);
        TPreviewDocument document;
        document.BeginDoc();
        TPreviewCanvas &canvas = document.Canvas();
        canvas.SetFontName(QStringLiteral("Arial"));
        canvas.SetFontSize(18);
        canvas.TextOut(2500, 11000, QStringLiteral("KUNDENAUFTRAG"));
        // The width is measured while the 18-point font is still set, so it matches the drawn
        // title.
        const int width = canvas.TextWidth(QStringLiteral("KUNDENAUFTRAG"));
        canvas.SetFontSize(7);
        // The soft hyphen in this text must come out in the PDF as a word of its own, "-".
        canvas.TextOut(2500, 5500, QStringLiteral("Optik \u00AD Haus"));
        document.EndDoc();

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        if (print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            document.Print(printer, 1, 1);
        } else {
            document.SavePdf(pdf);
        }

        QSizeF pageSize;
        const QMap<QString, WordBox> words = ReadWords(pdf, &pageSize);
        // A4 in points: 210 mm × 72 / 25.4 ≈ 595.3 and 297 mm ≈ 841.9.
        QCOMPARE(qRound(pageSize.width()), 595);
        QCOMPARE(qRound(pageSize.height()), 842);
        QVERIFY2(words.contains("KUNDENAUFTRAG"), qPrintable(QStringList(words.keys()).join(' ')));
        const WordBox title = words.value("KUNDENAUFTRAG");
        const double tolerance = 30 * kPointsPerUnit; // 0.3 mm
        QVERIFY(qAbs(title.xMin - 2500 * kPointsPerUnit) < tolerance);
        QVERIFY(qAbs(title.yMin - 11000 * kPointsPerUnit) < tolerance);
        // The right edge ties the canvas's TextWidth to the width actually printed, converted with
        // the same 72 / 2540 factor.
        QVERIFY(qAbs(title.xMax - (2500 + width) * kPointsPerUnit) < tolerance);
        QVERIFY(words.contains("-"));
    }
};

TARVIX_TEST_MAIN(TestPreviewDocument)
#include "tst_previewdocument.moc"
