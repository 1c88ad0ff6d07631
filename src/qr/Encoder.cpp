#include "qr/Encoder.h"

#include "qr/BitArray.h"
#include "qr/BlockPair.h"
#include "qr/MaskUtil.h"
#include "qr/MatrixUtil.h"
#include "qr/Mode.h"
#include "qr/ReedSolomonEncoder.h"
#include "qr/Version.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::u16string_view kAlphanumericSet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

// The mode of the segment and, for byte mode, how characters become bytes.
struct TModeChoice {
    TMode Mode;
    TQRCodeEncoding Encoding;
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAlphanumeric(char16_t c)
{
    return kAlphanumericSet.find(c) != std::u16string_view::npos;
}

bool IsLatin1(char16_t c)
{
    return c <= 0xFF;
}

int AlphanumericCode(char16_t c)
{
    return static_cast<int>(kAlphanumericSet.find(c));
}

bool NonEmptyAndAll(const std::u16string &text, bool (*predicate)(char16_t))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

// A forced encoding fixes the mode. The automatic choice takes the first mode that carries every
// character; the empty text carries none and so ends in UTF-8 with the mark, which byte mode
// needs for characters beyond Latin-1.
TModeChoice ChooseMode(const std::u16string &text, TQRCodeEncoding encoding)
{
    switch (encoding) {
    case TQRCodeEncoding::qrNumeric:
        return {TMode::qmNumeric, encoding};
    case TQRCodeEncoding::qrAlphanumeric:
        return {TMode::qmAlphanumeric, encoding};
    case TQRCodeEncoding::qrISO88591:
    case TQRCodeEncoding::qrUTF8NoBOM:
    case TQRCodeEncoding::qrUTF8BOM:
        return {TMode::qmByte, encoding};
    case TQRCodeEncoding::qrAuto:
        break;
    }
    if (NonEmptyAndAll(text, IsDigit))
        return {TMode::qmNumeric, encoding};
    if (NonEmptyAndAll(text, IsAlphanumeric))
        return {TMode::qmAlphanumeric, encoding};
    if (NonEmptyAndAll(text, IsLatin1))
        return {TMode::qmByte, TQRCodeEncoding::qrISO88591};
    return {TMode::qmByte, TQRCodeEncoding::qrUTF8NoBOM};
}

bool CanCarry(const TModeChoice &choice, char16_t c)
{
    switch (choice.Mode) {
    case TMode::qmNumeric:
        return IsDigit(c);
    case TMode::qmAlphanumeric:
        return IsAlphanumeric(c);
    default:
        return choice.Encoding != TQRCodeEncoding::qrISO88591 || IsLatin1(c);
    }
}

// Characters the mode cannot carry vanish without a message.
std::u16string Filter(const std::u16string &text, const TModeChoice &choice)
{
    std::u16string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [&](char16_t c) { return CanCarry(choice, c); });
    return kept;
}

void AppendCodePointAsUtf8(char32_t c, Bytes &bytes)
{
    if (c < 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
        bytes.push_back(static_cast<std::uint8_t>(0xC0 | c >> 6));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        bytes.push_back(static_cast<std::uint8_t>(0xE0 | c >> 12));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else {
        bytes.push_back(static_cast<std::uint8_t>(0xF0 | c >> 18));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c >> 12 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c >> 6 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
}

int Utf8Size(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Calls visit with every code point of the text. An unpaired surrogate has no UTF-8 form and
// becomes U+FFFD.
template <typename Visit> void ForEachCodePoint(const std::u16string &text, Visit visit)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        visit(c);
    }
}

void AppendUtf8(const std::u16string &text, Bytes &bytes)
{
    ForEachCodePoint(text, [&](char32_t c) { AppendCodePointAsUtf8(c, bytes); });
}

std::int64_t Utf8Length(const std::u16string &text)
{
    std::int64_t length = 0;
    ForEachCodePoint(text, [&](char32_t c) { length += Utf8Size(c); });
    return length;
}

// The characters the segment will carry, or for byte mode its bytes, counted without building
// them, so that a text of any length is measured before anything is built from it.
std::int64_t SegmentLength(const std::u16string &text, const TModeChoice &choice)
{
    if (choice.Mode == TMode::qmByte && choice.Encoding != TQRCodeEncoding::qrISO88591) {
        const int mark = choice.Encoding == TQRCodeEncoding::qrUTF8NoBOM ? int(std::size(kUtf8Mark)) : 0;
        return mark + Utf8Length(text);
    }
    return std::count_if(text.begin(), text.end(), [&](char16_t c) { return CanCarry(choice, c); });
}

// The data bits of a segment of the given length, in 64 bits, which no text can overflow.
std::int64_t DataBitCount(TMode mode, std::int64_t length)
{
    switch (mode) {
    case TMode::qmNumeric:
        return length / 3 * 10 + std::array<int, 3>{0, 4, 7}[length % 3];
    case TMode::qmAlphanumeric:
        return length / 2 * 11 + length % 2 * 6;
    default:
        return length * 8;
    }
}

// One byte per character for ISO 8859-1 (the filter has dropped those above U+00FF); otherwise
// UTF-8, qrUTF8NoBOM with the mark EF BB BF in front.
Bytes ByteSegment(const std::u16string &text, TQRCodeEncoding encoding)
{
    Bytes bytes;
    if (encoding == TQRCodeEncoding::qrISO88591) {
        bytes.assign(text.begin(), text.end());
        return bytes;
    }
    if (encoding == TQRCodeEncoding::qrUTF8NoBOM)
        bytes.assign(std::begin(kUtf8Mark), std::end(kUtf8Mark));
    AppendUtf8(text, bytes);
    return bytes;
}

// Groups of three digits in 10 bits; a last group of two in 7 bits, of one in 4.
void AppendNumericBits(const std::u16string &digits, TBitArray &bits)
{
    for (size_t i = 0; i < digits.size(); i += 3) {
        const size_t groupSize = std::min<size_t>(3, digits.size() - i);
        std::uint32_t value = 0;
        for (size_t k = i; k < i + groupSize; ++k)
            value = value * 10 + (digits[k] - u'0');
        bits.AppendBits(value, static_cast<int>(groupSize) * 3 + 1);
    }
}

// Pairs as 45 * first + second in 11 bits; a last single character in 6 bits.
void AppendAlphanumericBits(const std::u16string &text, TBitArray &bits)
{
    size_t i = 0;
    for (; i + 1 < text.size(); i += 2)
        bits.AppendBits(45 * AlphanumericCode(text[i]) + AlphanumericCode(text[i + 1]), 11);
    if (i < text.size())
        bits.AppendBits(AlphanumericCode(text[i]), 6);
}

// The data bits of the segment; returns its character count.
int AppendDataBits(const std::u16string &text, const TModeChoice &choice, TBitArray &bits)
{
    switch (choice.Mode) {
    case TMode::qmNumeric:
        AppendNumericBits(text, bits);
        return static_cast<int>(text.size());
    case TMode::qmAlphanumeric:
        AppendAlphanumericBits(text, bits);
        return static_cast<int>(text.size());
    default: {
        const Bytes bytes = ByteSegment(text, choice.Encoding);
        for (std::uint8_t byte : bytes)
            bits.AppendBits(byte, 8);
        return static_cast<int>(bytes.size());
    }
    }
}

// The count field widens at versions 10 and 27, so every candidate is measured with its own width.
const TVersion &ChooseVersion(TMode mode, std::int64_t dataBits, const TErrorCorrectionLevel &level)
{
    for (int number = TVersion::kMinNumber; number <= TVersion::kMaxNumber; ++number) {
        const TVersion &version = TVersion::ForNumber(number);
        const std::int64_t neededBits = 4 + CharacterCountBits(mode, number) + dataBits;
        if (version.ECBlocksForLevel(level).DataCodewords() * 8 >= neededBits)
            return version;
    }
    throw TTextTooLongError();
}

// Mode indicator, count and data, then terminator and pad bytes up to the data capacity.
TBitArray BuildBitStream(TMode mode, int count, const TBitArray &dataBits, int versionNumber,
                         int dataCodewords)
{
    TBitArray bits;
    bits.AppendBits(ModeIndicator(mode), 4);
    bits.AppendBits(count, CharacterCountBits(mode, versionNumber));
    bits.AppendBitArray(dataBits);
    const int capacity = dataCodewords * 8;
    for (int i = 0; i < 4 && bits.Size() < capacity; ++i)
        bits.AppendBit(false);
    while (bits.Size() % 8 != 0)
        bits.AppendBit(false);
    for (bool first = true; bits.Size() < capacity; first = !first)
        bits.AppendBits(first ? 0xEC : 0x11, 8);
    return bits;
}

// Byte i of every block in block order, then byte i + 1; blocks without that byte are skipped.
void AppendInterleaved(const std::vector<TBlockPair> &blocks, Bytes TBlockPair::*part, Bytes &codewords)
{
    size_t longest = 0;
    for (const TBlockPair &block : blocks)
        longest = std::max(longest, (block.*part).size());
    for (size_t i = 0; i < longest; ++i)
        for (const TBlockPair &block : blocks)
            if (i < (block.*part).size())
                codewords.push_back((block.*part)[i]);
}

// The first blocks take D / B data codewords, the last T mod B blocks one more; all blocks have the
// same number of EC codewords.
TBitArray InterleaveWithECBytes(const Bytes &dataBytes, int totalCodewords, int numBlocks)
{
    const int dataCodewords = static_cast<int>(dataBytes.size());
    const int shortBlocks = numBlocks - totalCodewords % numBlocks;
    const int shortBlockData = dataCodewords / numBlocks;
    const int ecPerBlock = totalCodewords / numBlocks - shortBlockData;
    TReedSolomonEncoder reedSolomon;
    std::vector<TBlockPair> blocks;
    blocks.reserve(numBlocks);
    auto next = dataBytes.begin();
    for (int block = 0; block < numBlocks; ++block) {
        const int size = shortBlockData + (block < shortBlocks ? 0 : 1);
        TBlockPair pair{Bytes(next, next + size), {}};
        pair.ErrorCorrectionBytes = reedSolomon.Encode(pair.DataBytes, ecPerBlock);
        blocks.push_back(std::move(pair));
        next += size;
    }
    Bytes codewords;
    codewords.reserve(totalCodewords);
    AppendInterleaved(blocks, &TBlockPair::DataBytes, codewords);
    AppendInterleaved(blocks, &TBlockPair::ErrorCorrectionBytes, codewords);
    return TBitArray(std::move(codewords));
}

// Lowest penalty wins; on equal penalties the lower mask, as it is tried first.
void ChooseMaskPattern(const TBitArray &codewords, const TErrorCorrectionLevel &level,
                       const TVersion &version, TQRCode &code)
{
    const TByteMatrix functionPatterns = TMatrixUtil::BuildFunctionPatterns(version);
    const TByteMatrix unmasked = TMatrixUtil::PlaceDataBits(codewords, functionPatterns);
    int lowestPenalty = 0;
    for (int mask = 0; mask < TMaskUtil::kNumMaskPatterns; ++mask) {
        TByteMatrix matrix = TMatrixUtil::ApplyMask(functionPatterns, unmasked, level, mask);
        const int penalty = TMaskUtil::Penalty(matrix);
        if (mask == 0 || penalty < lowestPenalty) {
            lowestPenalty = penalty;
            code.MaskPattern = mask;
            code.Matrix = std::move(matrix);
        }
    }
}

} // namespace

TQRCode TEncoder::Encode(const std::u16string &text, TQRCodeEncoding encoding,
                         const TErrorCorrectionLevel &level)
{
    const TModeChoice choice = ChooseMode(text, encoding);
    const TVersion &version =
        ChooseVersion(choice.Mode, DataBitCount(choice.Mode, SegmentLength(text, choice)), level);
    // The text fits the version, so neither its bits nor its count can overflow from here on.
    TBitArray dataBits;
    const int count = AppendDataBits(Filter(text, choice), choice, dataBits);
    const TECBlocks &ecBlocks = version.ECBlocksForLevel(level);

    TQRCode code;
    code.Mode = choice.Mode;
    code.ECLevel = level;
    code.Version = version.Number();
    code.MatrixWidth = version.Dimension();
    code.NumTotalBytes = version.TotalCodewords();
    code.NumDataBytes = ecBlocks.DataCodewords();
    code.NumECBytes = ecBlocks.ECCodewords();
    code.NumRSBlocks = ecBlocks.NumBlocks();

    const TBitArray stream =
        BuildBitStream(choice.Mode, count, dataBits, version.Number(), code.NumDataBytes);
    const TBitArray codewords = InterleaveWithECBytes(stream.ToBytes(), code.NumTotalBytes, code.NumRSBlocks);

    ChooseMaskPattern(codewords, level, version, code);
    return code;
}
