/*
 * Maps each segment mode to its 4-bit indicator and gives the width of the character count field
 * in front of a segment. That width depends on the mode and on which of three version ranges the
 * symbol's version lies in; VersionRange picks the entry of the three-entry width table that
 * CharacterCountBits chooses by mode.
 */
#include "qr/Mode.h"

#include <array>

namespace {

// Index of the version range 1-9, 10-26 or 27-40 into the count width tables.
int VersionRange(int versionNumber)
{
    // Not range-checked: numbers below 1 fall into the first range and numbers above 40 into the
    // last.
    return versionNumber <= 9 ? 0 : versionNumber <= 26 ? 1 : 2;
}

} // namespace

int ModeIndicator(TMode mode)
{
    switch (mode) {
    case TMode::qmTerminator:
        return 0b0000;
    case TMode::qmNumeric:
        return 0b0001;
    case TMode::qmAlphanumeric:
        return 0b0010;
    case TMode::qmStructuredAppend:
        return 0b0011;
    case TMode::qmByte:
        return 0b0100;
    case TMode::qmFNC1FirstPosition:
        return 0b0101;
    case TMode::qmECI:
        return 0b0111;
    case TMode::qmKanji:
        return 0b1000;
    case TMode::qmFNC1SecondPosition:
        return 0b1001;
    case TMode::qmHanzi:
        return 0b1101;
    }
    // Reached only for a value that matches no enumerator, and then it equals the terminator's
    // indicator.
    return 0;
}

int CharacterCountBits(TMode mode, int versionNumber)
{
    using Widths = std::array<int, 3>;
    switch (mode) {
    case TMode::qmNumeric:
        // Example: a numeric segment in version 10 falls in range 1 and so gets 12 count bits.
        return Widths{10, 12, 14}[VersionRange(versionNumber)];
    case TMode::qmAlphanumeric:
        return Widths{9, 11, 13}[VersionRange(versionNumber)];
    case TMode::qmByte:
        return Widths{8, 16, 16}[VersionRange(versionNumber)];
    case TMode::qmKanji:
    case TMode::qmHanzi:
        return Widths{8, 10, 12}[VersionRange(versionNumber)];
    // The terminator, ECI, structured append and both FNC1 modes carry no character count.
    default:
        return 0;
    }
}
