#pragma once

#include "qr/ByteMatrix.h"

#include <stdexcept>

// The eight data masks and the penalty by which the encoder picks one of them.
class TMaskUtil {
public:
    static constexpr int kNumMaskPatterns = 8;

    // Whether mask pattern 0 to 7 inverts the data module in row i, column j.
    static bool DataMaskBit(int maskPattern, int i, int j)
    {
        switch (maskPattern) {
        case 0:
            return (i + j) % 2 == 0;
        case 1:
            return i % 2 == 0;
        case 2:
            return j % 3 == 0;
        case 3:
            return (i + j) % 3 == 0;
        case 4:
            return (i / 2 + j / 3) % 2 == 0;
        case 5:
            return (i * j) % 2 + (i * j) % 3 == 0;
        case 6:
            return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
        case 7:
            return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
        }
        throw std::invalid_argument("QR mask pattern out of range");
    }

    // The score of a finished symbol: the sum of the four penalties below. Lower is better.
    static int Penalty(const TByteMatrix &matrix);
    // Each run of k >= 5 modules of one colour in a row or column: 3 + (k - 5).
    static int RunPenalty(const TByteMatrix &matrix);
    // Each 2 x 2 square of one colour, overlapping squares counted separately: 3.
    static int BlockPenalty(const TByteMatrix &matrix);
    // Each dark-light-dark-dark-dark-light-dark in a row or column with four light modules after it
    // or else before it: 40. Modules beyond the edge of the symbol do not count as light.
    static int FinderPenalty(const TByteMatrix &matrix);
    // 10 for every full 5 percent by which the share of dark modules deviates from one half.
    static int BalancePenalty(const TByteMatrix &matrix);
};
