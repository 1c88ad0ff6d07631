#pragma once

// The segment modes of a QR symbol. The encoder only ever produces numeric, alphanumeric and byte.
enum class TMode {
    qmTerminator,
    qmNumeric,
    qmAlphanumeric,
    qmStructuredAppend,
    qmByte,
    qmECI,
    qmKanji,
    qmFNC1FirstPosition,
    qmFNC1SecondPosition,
    qmHanzi,
};

// The 4-bit mode indicator written in front of a segment.
int ModeIndicator(TMode mode);

// The width of the character count field of a segment in a symbol of the given version (1 to 40);
// 0 for modes that have no count.
int CharacterCountBits(TMode mode, int versionNumber);
