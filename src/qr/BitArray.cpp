/*
 * Both appends go bit by bit through AppendBit, which alone packs bits into bytes.
 */
#include "qr/BitArray.h"

void TBitArray::AppendBits(std::uint32_t value, int n)
{
    for (int i = n - 1; i >= 0; --i)
        AppendBit((value >> i) & 1);
}

void TBitArray::AppendBitArray(const TBitArray &other)
{
    for (int i = 0; i < other.Size(); ++i)
        AppendBit(other.Get(i));
}
