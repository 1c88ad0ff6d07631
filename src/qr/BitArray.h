#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A growable sequence of bits, packed eight to a byte with the first bit in the high bit.
class TBitArray {
public:
    TBitArray() = default;
    // The bits of whole bytes, first bit in the high bit.
    explicit TBitArray(std::vector<std::uint8_t> bytes)
        : FBytes(std::move(bytes)), FSize(static_cast<int>(FBytes.size()) * 8)
    {
    }

    int Size() const { return FSize; }
    bool Get(int index) const { return (FBytes[index >> 3] >> (7 - (index & 7))) & 1; }

    void AppendBit(bool bit)
    {
        const int offset = FSize & 7;
        if (offset == 0)
            FBytes.push_back(0);
        if (bit)
            FBytes.back() |= 0x80 >> offset;
        ++FSize;
    }
    // Appends the n low bits of value, most significant first.
    void AppendBits(std::uint32_t value, int n);
    void AppendBitArray(const TBitArray &other);

    // The bits as bytes; a last partial byte is filled with 0 bits.
    const std::vector<std::uint8_t> &ToBytes() const { return FBytes; }

private:
    std::vector<std::uint8_t> FBytes;
    int FSize = 0;
};
