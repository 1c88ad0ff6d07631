#include "qr/ReedSolomonEncoder.h"

#include "qr/GenericGF.h"

#include <algorithm>

TReedSolomonEncoder::TReedSolomonEncoder() : FGenerators{TGenericGFPoly({1})} {}

const TGenericGFPoly &TReedSolomonEncoder::Generator(int degree)
{
    const TGenericGF &field = TGenericGF::QRCodeField256();
    // Subtraction is addition in GF(256), so x - alpha^(k-1) has the coefficients 1, alpha^(k-1).
    for (int k = static_cast<int>(FGenerators.size()); k <= degree; ++k)
        FGenerators.push_back(FGenerators.back().Multiply(TGenericGFPoly({1, field.Exp(k - 1)})));
    return FGenerators[degree];
}

std::vector<std::uint8_t> TReedSolomonEncoder::Encode(const std::vector<std::uint8_t> &data, int ecCount)
{
    const TGenericGFPoly remainder =
        TGenericGFPoly(data).MultiplyByMonomial(ecCount, 1).Remainder(Generator(ecCount));
    // A remainder of lower degree keeps its leading zeros in the codewords.
    std::vector<std::uint8_t> ec(ecCount, 0);
    if (!remainder.IsZero())
        std::copy(remainder.Coefficients().begin(), remainder.Coefficients().end(),
                  ec.end() - remainder.Coefficients().size());
    return ec;
}
