/*
 * Builds the shared field's exponent and logarithm tables once.
 */
#include "qr/GenericGF.h"

namespace {

constexpr int kFieldPolynomial = 0x11D;

} // namespace

const TGenericGF &TGenericGF::QRCodeField256()
{
    static const TGenericGF field;
    return field;
}

TGenericGF::TGenericGF()
{
    int value = 1;
    for (int n = 0; n < 255; ++n) {
        FExp[n] = FExp[n + 255] = static_cast<std::uint8_t>(value);
        FLog[value] = n;
        value <<= 1;
        // Past eight bits, XOR with 0x11D reduces twice the value back into the field.
        if (value & 0x100)
            value ^= kFieldPolynomial;
    }
}
