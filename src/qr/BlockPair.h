#pragma once

#include <cstdint>
#include <vector>

// The data codewords of one block and the error-correction codewords computed from them.
struct TBlockPair {
    std::vector<std::uint8_t> DataBytes;
    std::vector<std::uint8_t> ErrorCorrectionBytes;
};
