#include "qr/MaskUtil.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The penalties look at whole rows and columns as bit sets, bit i set for a dark module i, so that
// a rule tests all positions of a line in a few word operations; a loop over single modules made
// the mask search the slowest part of encoding. Bits beyond the end of a line are neither dark nor
// light. The set is as small as the symbol allows: one, two or three words.
namespace {

constexpr size_t kMaxDimension = 177; // the side of a version 40 symbol

template <size_t Bits> struct TLines {
    std::vector<std::bitset<Bits>> Rows;
    std::vector<std::bitset<Bits>> Columns;
    std::bitset<Bits> Inside; // the positions 0 to size - 1 that a line has
};

// The modules first, first + step, ... as bits, gathered 64 at a time without branches.
template <size_t Bits> std::bitset<Bits> LineBits(const std::int8_t *first, int step, int length)
{
    std::bitset<Bits> bits;
    for (int start = 0; start < length; start += 64) {
        const int end = std::min(length, start + 64);
        std::uint64_t word = 0;
        for (int i = start; i < end; ++i)
            word |= std::uint64_t(first[i * step] == 1) << (i - start);
        bits |= std::bitset<Bits>(word) << start;
    }
    return bits;
}

template <size_t Bits> TLines<Bits> ToLines(const TByteMatrix &matrix)
{
    const int size = matrix.Width();
    TLines<Bits> lines;
    lines.Rows.reserve(size);
    lines.Columns.reserve(size);
    for (int i = 0; i < size; ++i) {
        lines.Rows.push_back(LineBits<Bits>(matrix.Cells() + i * size, 1, size));
        lines.Columns.push_back(LineBits<Bits>(matrix.Cells() + i, size, size));
    }
    lines.Inside = ~(~std::bitset<Bits>() << size);
    return lines;
}

// Calls rule with the rows and columns of the matrix in the smallest bit set that holds them.
template <typename Rule> int WithLines(const TByteMatrix &matrix, Rule rule)
{
    if (matrix.Width() <= 64)
        return rule(ToLines<64>(matrix));
    if (matrix.Width() <= 128)
        return rule(ToLines<128>(matrix));
    return rule(ToLines<kMaxDimension>(matrix));
}

template <size_t Bits, typename LinePenalty>
int SumOverRowsAndColumns(const TLines<Bits> &lines, LinePenalty linePenalty)
{
    int sum = 0;
    for (const std::bitset<Bits> &row : lines.Rows)
        sum += linePenalty(row, lines.Inside);
    for (const std::bitset<Bits> &column : lines.Columns)
        sum += linePenalty(column, lines.Inside);
    return sum;
}

// Bit i set where modules i and i + 1 both exist and have the same colour.
template <size_t Bits>
std::bitset<Bits> SameAsNext(const std::bitset<Bits> &dark, const std::bitset<Bits> &inside)
{
    return ~(dark ^ (dark >> 1)) & (inside >> 1);
}

// A run of k >= 5 modules gives k - 4 neighbouring positions where five modules in a row agree;
// those plus 2 for the run make 3 + (k - 5). Runs of different colours never share such positions.
template <size_t Bits> int LineRunPenalty(const std::bitset<Bits> &dark, const std::bitset<Bits> &inside)
{
    const std::bitset<Bits> same = SameAsNext(dark, inside);
    const std::bitset<Bits> fiveAlike = same & (same >> 1) & (same >> 2) & (same >> 3);
    const std::bitset<Bits> runStarts = fiveAlike & ~(fiveAlike << 1);
    return static_cast<int>(fiveAlike.count() + 2 * runStarts.count());
}

// Bit i set where modules i to i + 6 read dark, light, dark, dark, dark, light, dark and four light
// modules follow, or else precede; positions beyond the edge of the symbol are not light.
template <size_t Bits> int LineFinderPenalty(const std::bitset<Bits> &dark, const std::bitset<Bits> &inside)
{
    const std::bitset<Bits> light = ~dark & inside;
    const std::bitset<Bits> finderLike =
        dark & (light >> 1) & (dark >> 2) & (dark >> 3) & (dark >> 4) & (light >> 5) & (dark >> 6);
    const std::bitset<Bits> lightAfter = (light >> 7) & (light >> 8) & (light >> 9) & (light >> 10);
    const std::bitset<Bits> lightBefore = (light << 1) & (light << 2) & (light << 3) & (light << 4);
    return 40 * static_cast<int>((finderLike & (lightAfter | lightBefore)).count());
}

template <size_t Bits> int RunPenalty(const TLines<Bits> &lines)
{
    return SumOverRowsAndColumns(lines, LineRunPenalty<Bits>);
}

// A 2 x 2 square has one colour where both rows agree with their right neighbour and with each other.
template <size_t Bits> int BlockPenalty(const TLines<Bits> &lines)
{
    int penalty = 0;
    for (size_t y = 0; y + 1 < lines.Rows.size(); ++y) {
        const std::bitset<Bits> &upper = lines.Rows[y];
        const std::bitset<Bits> &lower = lines.Rows[y + 1];
        const std::bitset<Bits> square =
            SameAsNext(upper, lines.Inside) & SameAsNext(lower, lines.Inside) & ~(upper ^ lower);
        penalty += 3 * static_cast<int>(square.count());
    }
    return penalty;
}

template <size_t Bits> int FinderPenalty(const TLines<Bits> &lines)
{
    return SumOverRowsAndColumns(lines, LineFinderPenalty<Bits>);
}

// |p - 50| / 5 with p = 100 * dark / total, in whole numbers.
template <size_t Bits> int BalancePenalty(const TLines<Bits> &lines)
{
    const int total = static_cast<int>(lines.Rows.size() * lines.Rows.size());
    if (total == 0)
        return 0;
    int dark = 0;
    for (const std::bitset<Bits> &row : lines.Rows)
        dark += static_cast<int>(row.count());
    return 10 * (std::abs(20 * dark - 10 * total) / total);
}

} // namespace

int TMaskUtil::Penalty(const TByteMatrix &matrix)
{
    return WithLines(matrix, [](const auto &lines) {
        return ::RunPenalty(lines) + ::BlockPenalty(lines) + ::FinderPenalty(lines) + ::BalancePenalty(lines);
    });
}

int TMaskUtil::RunPenalty(const TByteMatrix &matrix)
{
    return WithLines(matrix, [](const auto &lines) { return ::RunPenalty(lines); });
}

int TMaskUtil::BlockPenalty(const TByteMatrix &matrix)
{
    return WithLines(matrix, [](const auto &lines) { return ::BlockPenalty(lines); });
}

int TMaskUtil::FinderPenalty(const TByteMatrix &matrix)
{
    return WithLines(matrix, [](const auto &lines) { return ::FinderPenalty(lines); });
}

int TMaskUtil::BalancePenalty(const TByteMatrix &matrix)
{
    return WithLines(matrix, [](const auto &lines) { return ::BalancePenalty(lines); });
}
