/*
 * Checks RenderQRCodeImage, which turns a text into a bitmap with one pixel per module, quiet zone
 * included, and PaintQRCode, which scales such a bitmap into a box. Painting happens on a red
 * image, so any pixel the painter leaves out or blends shows up as wrong. The tests require pure
 * black and white pixels, the square anchored at the top-left at a truncated whole size, and the
 * centre of each module keeping its colour. When no symbol can be made, the renderer must return a
 * null image.
 */
#include "support/TestSupport.h"

#include "qr/QRCodeRenderer.h"
#include "qr/QRCodeSymbol.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The box as PaintQRCode leaves it, painted over a red background.
QImage Painted(const QSize &box, const QImage &bitmap)
{
    QImage image(box, QImage::Format_RGB32);
    // Red is neither black nor white, so PixelsOffSquare counts every pixel of the box that
    // PaintQRCode leaves unpainted.
    image.fill(Qt::red);
    QPainter painter(&image);
    PaintQRCode(painter, box, bitmap);
    painter.end();
    return image;
}

QImage BlackSquare(int side)
{
    QImage bitmap(side, side, QImage::Format_RGB32);
    bitmap.fill(kBlack);
    return bitmap;
}

// Pixels other than black inside the top-left square of the given side and white outside it.
int PixelsOffSquare(const QImage &image, int side)
{
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            wrong += image.pixel(x, y) != (x < side && y < side ? kBlack : kWhite);
    return wrong;
}

} // namespace

class QRCodeRendererTest : public QObject {
    Q_OBJECT

private slots:
    void rendersOnePixelPerModule_data();
    void rendersOnePixelPerModule();
    void rendersNoImageWithoutASymbol_data();
    void rendersNoImageWithoutASymbol();
    void paintsFromTheTopLeftCornerAtTheTruncatedSize_data();
    void paintsFromTheTopLeftCornerAtTheTruncatedSize();
    void paintsEveryModuleSharp_data();
    void paintsEveryModuleSharp();
    void paintsAnEmptyBitmapAsPlainWhite();
};

void QRCodeRendererTest::rendersOnePixelPerModule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    // A side of 29 is 21 modules plus a quiet zone of 4 on each side; for the 100-character text
    // the side is 37 + 8 = 45.
    QTest::newRow("version 1") << "12345678" << 29;
    QTest::newRow("version 5") << QString(100, QLatin1Char('q')) << 45;
}

void QRCodeRendererTest::rendersOnePixelPerModule()
{
    QFETCH(QString, text);
    QFETCH(int, side);
    TQRCodeSymbol symbol;
    // The reference symbol uses the default quiet zone that the renderer uses. IsBlack takes the
    // row first, so pixel (x, y) is compared with IsBlack(y, x).
    symbol.SetData(text.toStdU16String());

    const QImage image = RenderQRCodeImage(text);

    QCOMPARE(image.size(), QSize(side, side));
    int wrong = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            wrong += image.pixel(x, y) != (symbol.IsBlack(y, x) ? kBlack : kWhite);
    QCOMPARE(wrong, 0);
}

void QRCodeRendererTest::rendersNoImageWithoutASymbol_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // One character more than the 2953 that the symbol test still fits into the largest version.
    QTest::newRow("too long") << QString(2954, QLatin1Char('q'));
}

void QRCodeRendererTest::rendersNoImageWithoutASymbol()
{
    QFETCH(QString, text);
    QVERIFY(RenderQRCodeImage(text).isNull());
}

// 240 / 117 * 117 falls just short of 240 and is cut to 239.
void QRCodeRendererTest::paintsFromTheTopLeftCornerAtTheTruncatedSize_data()
{
    QTest::addColumn<int>("bitmapSide");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("side");
    // 240 / 29 * 29 comes back to exactly 240. In a box that is not square, the shorter side
    // bounds the square.
    QTest::newRow("29 into 240 x 240") << 29 << QSize(240, 240) << 240;
    QTest::newRow("45 into 240 x 240") << 45 << QSize(240, 240) << 240;
    QTest::newRow("117 into 240 x 240") << 117 << QSize(240, 240) << 239;
    QTest::newRow("29 into 240 x 300") << 29 << QSize(240, 300) << 240;
    QTest::newRow("29 into 300 x 240") << 29 << QSize(300, 240) << 240;
}

void QRCodeRendererTest::paintsFromTheTopLeftCornerAtTheTruncatedSize()
{
    QFETCH(int, bitmapSide);
    QFETCH(QSize, box);
    QFETCH(int, side);
    QCOMPARE(PixelsOffSquare(Painted(box, BlackSquare(bitmapSide)), side), 0);
}

void QRCodeRendererTest::paintsEveryModuleSharp_data()
{
    rendersOnePixelPerModule_data();
}

void QRCodeRendererTest::paintsEveryModuleSharp()
{
    QFETCH(QString, text);
    QFETCH(int, side);
    const QImage bitmap = RenderQRCodeImage(text);

    const QImage painted = Painted(QSize(240, 240), bitmap);

    // For side 29 the factor is about 8.28, so module 0 is sampled at pixel 4 and module 28 at
    // pixel int(28.5 * 8.28) = 235, each well inside its scaled cell.
    const double factor = 240.0 / side;
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            wrong += painted.pixel(x, y) != kBlack && painted.pixel(x, y) != kWhite;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            wrong += painted.pixel(int((column + 0.5) * factor), int((row + 0.5) * factor)) !=
                     bitmap.pixel(column, row);
    QCOMPARE(wrong, 0);
}

void QRCodeRendererTest::paintsAnEmptyBitmapAsPlainWhite()
{
    // A side of 0 means every pixel must be white, so the box is filled even when there is nothing
    // to draw.
    QCOMPARE(PixelsOffSquare(Painted(QSize(240, 240), QImage()), 0), 0);
}

TARVIX_TEST_MAIN(QRCodeRendererTest)
#include "tst_qrcoderenderer.moc"
