/*
 * Polynomial arithmetic over GF(256). Every result passes through the constructor, which strips
 * leading zero coefficients or turns an all-zero vector into the single 0. Remainder relies on
 * that, because it divides by the divisor's first coefficient.
 */
#include "qr/GenericGFPoly.h"

#include "qr/GenericGF.h"

#include <algorithm>

TGenericGFPoly::TGenericGFPoly(std::vector<std::uint8_t> coefficients)
    : FCoefficients(std::move(coefficients))
{
    // For example, {0, 0, 5, 1} becomes {5, 1}, while {0, 0} and an empty vector become {0}.
    const auto firstNonZero = std::find_if(FCoefficients.begin(), FCoefficients.end(),
                                           [](std::uint8_t coefficient) { return coefficient != 0; });
    if (firstNonZero == FCoefficients.end())
        FCoefficients.assign(1, 0);
    else
        FCoefficients.erase(FCoefficients.begin(), firstNonZero);
}

TGenericGFPoly TGenericGFPoly::Multiply(const TGenericGFPoly &other) const
{
    const TGenericGF &field = TGenericGF::QRCodeField256();
    const std::vector<std::uint8_t> &a = FCoefficients;
    const std::vector<std::uint8_t> &b = other.FCoefficients;
    // Degrees add, so the product has one coefficient fewer than the two lengths together. Terms
    // of equal degree are summed with XOR.
    std::vector<std::uint8_t> product(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            product[i + j] ^= field.Multiply(a[i], b[j]);
    return TGenericGFPoly(std::move(product));
}

TGenericGFPoly TGenericGFPoly::MultiplyByMonomial(int degree, std::uint8_t coefficient) const
{
    const TGenericGF &field = TGenericGF::QRCodeField256();
    // The degree zeros at the end shift every term up, and transform fills the front.
    std::vector<std::uint8_t> product(FCoefficients.size() + degree, 0);
    std::transform(FCoefficients.begin(), FCoefficients.end(), product.begin(),
                   [&](std::uint8_t c) { return field.Multiply(c, coefficient); });
    return TGenericGFPoly(std::move(product));
}

TGenericGFPoly TGenericGFPoly::Remainder(const TGenericGFPoly &divisor) const
{
    // Long division in place: each step clears the leading coefficient of what is left.
    const TGenericGF &field = TGenericGF::QRCodeField256();
    const std::vector<std::uint8_t> &d = divisor.FCoefficients;
    // The leading coefficient is non-zero unless the divisor is zero, so its inverse exists.
    const std::uint8_t inverseLead = field.Inverse(d[0]);
    std::vector<std::uint8_t> rest = FCoefficients;
    // A dividend shorter than the divisor is already the remainder, so no step runs.
    const size_t steps = rest.size() >= d.size() ? rest.size() - d.size() + 1 : 0;
    for (size_t i = 0; i < steps; ++i) {
        const std::uint8_t factor = field.Multiply(rest[i], inverseLead);
        if (factor == 0)
            continue;
        for (size_t j = 0; j < d.size(); ++j)
            rest[i + j] ^= field.Multiply(factor, d[j]);
    }
    // Each step cleared one leading coefficient, so the remainder is what follows them. For
    // example, degree 5 divided by degree 2 takes 4 steps and leaves 2 coefficients.
    return TGenericGFPoly(std::vector<std::uint8_t>(rest.begin() + steps, rest.end()));
}
