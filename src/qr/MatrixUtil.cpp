#include "qr/MatrixUtil.h"

#include "qr/MaskUtil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

namespace {

constexpr int kFormatInfoPolynomial = 0x537;
constexpr int kFormatInfoMask = 0x5412;
constexpr int kVersionInfoPolynomial = 0x1F25;

int BitLength(int value)
{
    return static_cast<int>(std::bit_width(static_cast<unsigned>(value)));
}

// value followed by the remainder of value * x^degree divided by the generator polynomial.
int BchCode(int value, int polynomial)
{
    const int degree = BitLength(polynomial) - 1;
    int remainder = value << degree;
    while (BitLength(remainder) > degree)
        remainder ^= polynomial << (BitLength(remainder) - degree - 1);
    return value << degree | remainder;
}

bool Bit(int bits, int index)
{
    return (bits >> index) & 1;
}

// The 7 x 7 pattern with its top-left corner at (left, top) and its light separator, as far as
// that lies inside the symbol.
void EmbedPositionDetectionPattern(int left, int top, TByteMatrix &matrix)
{
    for (int dy = -1; dy <= 7; ++dy)
        for (int dx = -1; dx <= 7; ++dx) {
            const int x = left + dx;
            const int y = top + dy;
            if (x < 0 || y < 0 || x >= matrix.Width() || y >= matrix.Height())
                continue;
            // Rings around the centre: a dark 3 x 3 core, light, dark, then the light separator.
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            matrix.Set(x, y, ring != 2 && ring != 4);
        }
}

void EmbedPositionDetectionPatterns(TByteMatrix &matrix)
{
    const int far = matrix.Width() - 7;
    EmbedPositionDetectionPattern(0, 0, matrix);
    EmbedPositionDetectionPattern(far, 0, matrix);
    EmbedPositionDetectionPattern(0, far, matrix);
}

void EmbedDarkModule(TByteMatrix &matrix)
{
    matrix.Set(8, matrix.Height() - 8, true);
}

// Centres that fall on a position detection pattern are already set and so skipped.
void EmbedAlignmentPatterns(const TVersion &version, TByteMatrix &matrix)
{
    for (int centreY : version.AlignmentPatternCenters())
        for (int centreX : version.AlignmentPatternCenters()) {
            if (matrix.IsSet(centreX, centreY))
                continue;
            // Rings around the centre: dark, light, dark.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    matrix.Set(centreX + dx, centreY + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
        }
}

void EmbedTimingPatterns(TByteMatrix &matrix)
{
    for (int i = 8; i <= matrix.Width() - 9; ++i) {
        if (!matrix.IsSet(i, 6))
            matrix.Set(i, 6, i % 2 == 0);
        if (!matrix.IsSet(6, i))
            matrix.Set(6, i, i % 2 == 0);
    }
}

// Bit 0 is the least significant bit of the 15.
void EmbedFormatInfo(int bits, TByteMatrix &matrix)
{
    const int size = matrix.Width();
    // Around the top-left position detection pattern, skipping the timing patterns.
    for (int i = 0; i <= 5; ++i)
        matrix.Set(8, i, Bit(bits, i));
    matrix.Set(8, 7, Bit(bits, 6));
    matrix.Set(8, 8, Bit(bits, 7));
    matrix.Set(7, 8, Bit(bits, 8));
    for (int i = 9; i < 15; ++i)
        matrix.Set(14 - i, 8, Bit(bits, i));
    // Split between the other two position detection patterns.
    for (int i = 0; i < 8; ++i)
        matrix.Set(size - 1 - i, 8, Bit(bits, i));
    for (int i = 8; i < 15; ++i)
        matrix.Set(8, size - 15 + i, Bit(bits, i));
}

// Two 6 x 3 blocks, bottom-left and (mirrored) top-right.
void EmbedVersionInfo(const TVersion &version, TByteMatrix &matrix)
{
    if (version.Number() < 7)
        return;
    const int bits = TMatrixUtil::VersionInfoBits(version);
    for (int i = 0; i < 18; ++i) {
        const int across = matrix.Width() - 11 + i % 3;
        const int along = i / 3;
        matrix.Set(along, across, Bit(bits, i));
        matrix.Set(across, along, Bit(bits, i));
    }
}

} // namespace

int TMatrixUtil::FormatInfoBits(const TErrorCorrectionLevel &level, int maskPattern)
{
    return BchCode(level.Bits() << 3 | maskPattern, kFormatInfoPolynomial) ^ kFormatInfoMask;
}

int TMatrixUtil::VersionInfoBits(const TVersion &version)
{
    return BchCode(version.Number(), kVersionInfoPolynomial);
}

TByteMatrix TMatrixUtil::BuildFunctionPatterns(const TVersion &version)
{
    TByteMatrix matrix(version.Dimension(), version.Dimension());
    EmbedPositionDetectionPatterns(matrix);
    EmbedDarkModule(matrix);
    EmbedAlignmentPatterns(version, matrix);
    EmbedTimingPatterns(matrix);
    EmbedFormatInfo(0, matrix); // reserves the cells; the bits depend on the mask
    EmbedVersionInfo(version, matrix);
    return matrix;
}

// Column pairs from the right edge leftwards, the right cell of a pair first, zigzagging up and
// down; column 6 holds the vertical timing pattern and is skipped whole.
TByteMatrix TMatrixUtil::PlaceDataBits(const TBitArray &dataBits, const TByteMatrix &functionPatterns)
{
    TByteMatrix matrix = functionPatterns;
    const int size = matrix.Width();
    int bitIndex = 0;
    bool upward = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (int x = right; x >= right - 1; --x)
                if (!matrix.IsSet(x, y))
                    matrix.Set(x, y, bitIndex < dataBits.Size() && dataBits.Get(bitIndex++));
        }
        upward = !upward;
    }
    return matrix;
}

TByteMatrix TMatrixUtil::ApplyMask(const TByteMatrix &functionPatterns, const TByteMatrix &unmasked,
                                   const TErrorCorrectionLevel &level, int maskPattern)
{
    TByteMatrix matrix = unmasked;
    const int size = matrix.Width();
    for (int y = 0; y < size; ++y) {
        // Every mask condition repeats along a row after six columns, so six evaluations serve it.
        std::array<bool, 6> inverts;
        for (int x = 0; x < 6; ++x)
            inverts[x] = TMaskUtil::DataMaskBit(maskPattern, y, x);
        const std::int8_t *function = functionPatterns.Cells() + y * size;
        std::int8_t *cells = matrix.Cells() + y * size;
        for (int start = 0; start < size; start += 6) {
            const int end = std::min(start + 6, size);
            for (int x = start; x < end; ++x)
                cells[x] ^= (function[x] == TByteMatrix::kUnset) & inverts[x - start];
        }
    }
    EmbedFormatInfo(FormatInfoBits(level, maskPattern), matrix);
    return matrix;
}
