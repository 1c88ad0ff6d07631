/*
 * Turns a text or a computed symbol into an image with one pixel per module, and draws such an
 * image scaled into a box. The text overload goes through TQRCodeSymbol, which does the encoding
 * and adds the quiet zone; the symbol overload only copies its modules into pixels; PaintQRCode
 * takes either result, a null image included.
 */
#include "qr/QRCodeRenderer.h"

#include "qr/Encoder.h"
#include "qr/QRCodeSymbol.h"

#include <QPainter>
#include <algorithm>

QImage RenderQRCodeImage(const QString &text)
{
    TQRCodeSymbol symbol;
    try {
        symbol.SetData(text.toStdU16String());
    } catch (const TTextTooLongError &) {
        // A text that fits no version gives a null image instead of letting the error escape.
        return {};
    }
    // Both values equal the symbol's initial values, so these two calls change nothing and do not
    // encode a second time.
    symbol.SetEncoding(TQRCodeEncoding::qrAuto);
    symbol.SetQuietZone(4);
    return RenderQRCodeImage(symbol);
}

QImage RenderQRCodeImage(const TQRCodeSymbol &symbol)
{
    // An empty text leaves the symbol uncomputed with 0 rows, since SetData skips a value equal to
    // the stored empty text.
    if (symbol.Rows() < 1)
        return {};
    QImage image(symbol.Columns(), symbol.Rows(), QImage::Format_RGB32);
    for (int row = 0; row < symbol.Rows(); ++row) {
        // Writing whole QRgb values per scan line relies on Format_RGB32 storing each pixel in 32
        // bits.
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < symbol.Columns(); ++column)
            pixels[column] = symbol.IsBlack(row, column) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return image;
}

void PaintQRCode(QPainter &painter, const QSize &box, const QImage &bitmap)
{
    painter.fillRect(QRect(QPoint(0, 0), box), Qt::white);
    if (bitmap.width() < 1 || bitmap.height() < 1)
        return;
    const int shorterSide = std::min(box.width(), box.height());
    // The image is scaled by its side along the box's shorter side; example: box 300 x 200 and a
    // 25 x 25 bitmap give factor 200 / 25 = 8 and a 200 x 200 target at the top-left corner.
    const double factor = box.width() < box.height() ? double(shorterSide) / bitmap.width()
                                                     : double(shorterSide) / bitmap.height();
    const QRect target(0, 0, int(bitmap.width() * factor), int(bitmap.height() * factor));
    // Saving and restoring keeps the caller's render hints unchanged after smoothing is switched
    // off.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, bitmap);
    painter.restore();
}
