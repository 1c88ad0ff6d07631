#pragma once

#include "qr/GenericGFPoly.h"

#include <cstdint>
#include <vector>

// Computes the error-correction codewords of a block. The generator polynomials built so far are
// kept, g0 = 1 and gk = gk-1 * (x - alpha^(k-1)), since a symbol's blocks mostly share one degree.
class TReedSolomonEncoder {
public:
    TReedSolomonEncoder();

    // The ecCount codewords that follow the data codewords of one block.
    std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t> &data, int ecCount);

private:
    const TGenericGFPoly &Generator(int degree);

    std::vector<TGenericGFPoly> FGenerators;
};
