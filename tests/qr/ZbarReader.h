#pragma once

#include "qr/ByteMatrix.h"

#include <QByteArray>
#include <QImage>
#include <optional>

// Reads the one QR symbol in an image with the zbar library. The bytes come back exactly as the
// symbol carries them, without any conversion of character sets; nothing when no symbol is found.
std::optional<QByteArray> ReadQRCode(const QImage &image);

// The same for a bare module matrix, drawn with a quiet zone of 4 modules at 3 pixels per module.
std::optional<QByteArray> ReadQRCode(const TByteMatrix &modules);

// Lets QCOMPARE show what zbar read.
char *toString(const std::optional<QByteArray> &bytes);

// An image enlarged by a whole factor, each pixel becoming a sharp square.
QImage Enlarged(const QImage &image, int factor);
