/*
 * Reads back the one QR symbol in an image with zbar, for tests that compare it byte for byte. The
 * module-matrix overload draws the matrix as black on white with a quiet zone, enlarges it with
 * Enlarged, and hands it to the image overload. The image overload turns the picture into packed
 * grey bytes, wraps them in a zbar image and scans with a scanner that looks only for QR symbols.
 * toString lets QCOMPARE print the result or the lack of one.
 */
#include "ZbarReader.h"

#include <QTest>
#include <memory>
#include <vector>
#include <zbar.h>

// zbar.h declares its C interface inside namespace zbar when compiled as C++.
using namespace zbar;

namespace {

using ScannerHandle = std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)>;
using ImageHandle = std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)>;

// All symbologies are switched off first so that only QR symbols are reported, and binary mode
// keeps zbar from converting the payload's character set.
ScannerHandle QRCodeScanner()
{
    ScannerHandle scanner(zbar_image_scanner_create(), zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    return scanner;
}

// zbar wants one gap-free grey byte per pixel.
std::vector<unsigned char> GreyPixels(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The count is computed in size_t so that large pages cannot overflow int. QImage pads each
    // scanline to a multiple of 4 bytes, so rows are copied one at a time. For example, a
    // 29-pixel-wide row occupies 32 bytes but yields 29 pixels.
    std::vector<unsigned char> pixels(size_t(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), pixels.begin() + size_t(y) * grey.width());
    return pixels;
}

} // namespace

std::optional<QByteArray> ReadQRCode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    ScannerHandle scanner = QRCodeScanner();
    std::vector<unsigned char> pixels = GreyPixels(image);
    ImageHandle zimage(zbar_image_create(), zbar_image_destroy);
    // Y800 is zbar's 8-bit greyscale format, matching the one byte per pixel from GreyPixels. zbar
    // does not free the buffer, so pixels must outlive zimage, which is declared after it and
    // therefore destroyed first.
    zbar_image_set_format(zimage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage.get(), image.width(), image.height());
    zbar_image_set_data(zimage.get(), pixels.data(), pixels.size(), nullptr);
    // zbar returns the number of symbols found or a negative value on error. Finding none and
    // finding several both give nullopt.
    if (zbar_scan_image(scanner.get(), zimage.get()) != 1)
        return std::nullopt;
    const zbar_symbol_t *symbol = zbar_image_first_symbol(zimage.get());
    return QByteArray(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
}

std::optional<QByteArray> ReadQRCode(const TByteMatrix &modules)
{
    // A version 1 matrix of 21 modules becomes 29 pixels wide, then 87 pixels after enlargement by
    // 3.
    const int quietZone = 4;
    QImage image(modules.Width() + 2 * quietZone, modules.Height() + 2 * quietZone,
                 QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules.Height(); ++y)
        for (int x = 0; x < modules.Width(); ++x)
            if (modules.Get(x, y) == 1)
                image.setPixel(x + quietZone, y + quietZone, qRgb(0, 0, 0));
    return ReadQRCode(Enlarged(image, 3));
}

QImage Enlarged(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

char *toString(const std::optional<QByteArray> &bytes)
{
    return bytes ? QTest::toString(*bytes) : qstrdup("(no QR symbol found)");
}
