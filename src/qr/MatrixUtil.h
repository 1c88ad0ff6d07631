#pragma once

#include "qr/BitArray.h"
#include "qr/ByteMatrix.h"
#include "qr/ErrorCorrectionLevel.h"
#include "qr/Version.h"

// Lays out a symbol: function patterns, format and version information, and the masked data.
class TMatrixUtil {
public:
    // A symbol is laid out in three stages, so that the search over the masks lays out the patterns
    // and the data only once. First the function patterns, the format information cells reserved;
    static TByteMatrix BuildFunctionPatterns(const TVersion &version);
    // then the data bits, unmasked, in the cells the function patterns leave unset, 0 after the last bit;
    static TByteMatrix PlaceDataBits(const TBitArray &dataBits, const TByteMatrix &functionPatterns);
    // last the data cells XORed with the mask condition (mask 0 to 7) and the format information.
    static TByteMatrix ApplyMask(const TByteMatrix &functionPatterns, const TByteMatrix &unmasked,
                                 const TErrorCorrectionLevel &level, int maskPattern);

    // The 15 format information bits: level and mask, their BCH code, XORed with 0x5412.
    static int FormatInfoBits(const TErrorCorrectionLevel &level, int maskPattern);
    // The 18 version information bits: the version number and its BCH code.
    static int VersionInfoBits(const TVersion &version);
};
