#pragma once

#include "qr/ErrorCorrectionLevel.h"
#include "qr/QRCode.h"
#include "qr/QRCodeEncoding.h"

#include <stdexcept>
#include <string>

// Thrown when a text needs more data codewords than version 40 offers at the level.
class TTextTooLongError : public std::length_error {
public:
    TTextTooLongError() : std::length_error("text too long for a QR symbol") {}
};

// Turns one text into a symbol: a single segment of the chosen mode, the smallest version that
// holds it, error correction, and the mask with the lowest penalty.
class TEncoder {
public:
    // Throws TTextTooLongError when the text fits no version.
    static TQRCode Encode(const std::u16string &text, TQRCodeEncoding encoding,
                          const TErrorCorrectionLevel &level);
};
