#pragma once

#include <cstdint>
#include <vector>

// A polynomial over GF(256). Coefficients run from the highest degree down, without leading zeros;
// the zero polynomial is the single coefficient 0.
class TGenericGFPoly {
public:
    explicit TGenericGFPoly(std::vector<std::uint8_t> coefficients);

    const std::vector<std::uint8_t> &Coefficients() const { return FCoefficients; }
    bool IsZero() const { return FCoefficients[0] == 0; }

    TGenericGFPoly Multiply(const TGenericGFPoly &other) const;
    // This polynomial times coefficient x^degree.
    TGenericGFPoly MultiplyByMonomial(int degree, std::uint8_t coefficient) const;
    // The remainder of the division by a non-zero divisor.
    TGenericGFPoly Remainder(const TGenericGFPoly &divisor) const;

private:
    std::vector<std::uint8_t> FCoefficients;
};
