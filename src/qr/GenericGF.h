#pragma once

#include <array>
#include <cstdint>

// Arithmetic in GF(256) with the field polynomial x^8 + x^4 + x^3 + x^2 + 1 (0x11D), the field of
// QR error correction. Addition is XOR; multiplication goes through exponent and logarithm tables.
class TGenericGF {
public:
    // The one field, its tables built on first use.
    static const TGenericGF &QRCodeField256();

    // alpha to the power n, for n from 0 to 509.
    std::uint8_t Exp(int n) const { return FExp[n]; }
    std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) const
    {
        return a == 0 || b == 0 ? 0 : FExp[FLog[a] + FLog[b]];
    }
    // The inverse of a non-zero element.
    std::uint8_t Inverse(std::uint8_t a) const { return FExp[255 - FLog[a]]; }

private:
    TGenericGF();

    // Two periods of the exponent table, so that the sum of two logarithms needs no reduction.
    std::array<std::uint8_t, 510> FExp{};
    std::array<int, 256> FLog{};
};
