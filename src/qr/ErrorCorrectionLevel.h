#pragma once

// One of the four error-correction levels. Its ordinal indexes the per-level tables of a version;
// its bits are the two the format information carries.
class TErrorCorrectionLevel {
public:
    static const TErrorCorrectionLevel L, M, Q, H;

    constexpr int Ordinal() const { return FOrdinal; }
    constexpr int Bits() const { return FBits; }

private:
    constexpr TErrorCorrectionLevel(int ordinal, int bits) : FOrdinal(ordinal), FBits(bits) {}

    int FOrdinal;
    int FBits;
};

inline constexpr TErrorCorrectionLevel TErrorCorrectionLevel::L{0, 0b01};
inline constexpr TErrorCorrectionLevel TErrorCorrectionLevel::M{1, 0b00};
inline constexpr TErrorCorrectionLevel TErrorCorrectionLevel::Q{2, 0b11};
inline constexpr TErrorCorrectionLevel TErrorCorrectionLevel::H{3, 0b10};
