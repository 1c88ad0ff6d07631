/*
 * Holds the text, encoding and quiet zone of one symbol and encodes it anew at level L whenever
 * one of them really changes. The setters pass the new value with the two unchanged ones to
 * Recompute, which encodes first and only then replaces every field, so a failing encode leaves
 * the old state. The modules are kept without the quiet zone, row by row, and GetIsBlack maps a
 * padded coordinate back into them.
 */
#include "qr/QRCodeSymbol.h"

#include "qr/Encoder.h"

namespace {

constexpr int kMaxQuietZone = 100;

} // namespace

void TQRCodeSymbol::SetData(const std::u16string &value)
{
    // An equal text skips encoding, so an empty text on a fresh symbol leaves Rows at 0.
    if (value != FData)
        Recompute(value, FEncoding, FQuietZone);
}

void TQRCodeSymbol::SetEncoding(TQRCodeEncoding value)
{
    if (value != FEncoding)
        Recompute(FData, value, FQuietZone);
}

void TQRCodeSymbol::SetQuietZone(int value)
{
    // A value outside 0 to 100 is dropped without an error.
    if (value != FQuietZone && value >= 0 && value <= kMaxQuietZone)
        Recompute(FData, FEncoding, value);
}

// Encodes before changing anything, so that a text that fits no version leaves the symbol whole.
void TQRCodeSymbol::Recompute(const std::u16string &data, TQRCodeEncoding encoding, int quietZone)
{
    const TQRCode code = TEncoder::Encode(data, encoding, TErrorCorrectionLevel::L);
    const int size = code.MatrixWidth;
    std::vector<bool> elements(size * size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            elements[row * size + column] = code.Matrix.Get(column, row) == 1;

    FData = data;
    FEncoding = encoding;
    FQuietZone = quietZone;
    FElements = std::move(elements);
    // Example: a matrix 21 modules wide with quiet zone 4 gives 21 + 2 * 4 = 29 rows and columns.
    FRows = FColumns = size + 2 * quietZone;
}

bool TQRCodeSymbol::GetIsBlack(int row, int column) const
{
    // Compared before subtracting, so that no index, however far out, can overflow.
    if (row < FQuietZone || column < FQuietZone)
        return false;
    const int r = row - FQuietZone;
    const int c = column - FQuietZone;
    // The unpadded size comes back from FRows and FColumns; example: 29 rows with zone 4 give
    // height 21, so row 27 maps to r = 23 and is light.
    const int height = FRows - 2 * FQuietZone;
    const int width = FColumns - 2 * FQuietZone;
    if (r >= height || c >= width)
        return false;
    return FElements[r * width + c];
}
