#pragma once

#include "qr/ErrorCorrectionLevel.h"

#include <array>
#include <vector>

// A group of equally sized blocks: how many, and the data codewords of each.
struct TECB {
    int Count;
    int DataCodewords;
};

// The error-correction structure of one version at one level: one or two block groups sharing
// the number of EC codewords per block.
struct TECBlocks {
    int ECCodewordsPerBlock;
    std::vector<TECB> Groups;

    int NumBlocks() const;
    int DataCodewords() const;
    int ECCodewords() const { return NumBlocks() * ECCodewordsPerBlock; }
};

// One QR version (1 to 40) with its alignment pattern centres and, per level, its block structure.
class TVersion {
public:
    static constexpr int kMinNumber = 1;
    static constexpr int kMaxNumber = 40;

    TVersion(int number, std::vector<int> alignmentPatternCenters, std::array<TECBlocks, 4> ecBlocks);

    static const TVersion &ForNumber(int number);

    int Number() const { return FNumber; }
    int Dimension() const { return 17 + 4 * FNumber; }
    int TotalCodewords() const { return FTotalCodewords; }
    const std::vector<int> &AlignmentPatternCenters() const { return FAlignmentPatternCenters; }
    const TECBlocks &ECBlocksForLevel(const TErrorCorrectionLevel &level) const
    {
        return FECBlocks[level.Ordinal()];
    }

private:
    int FNumber;
    std::vector<int> FAlignmentPatternCenters;
    std::array<TECBlocks, 4> FECBlocks;
    int FTotalCodewords;
};
