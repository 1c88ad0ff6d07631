/*
 * Converts file bytes to QString and back for the five TextEncoding values, so that decoding and
 * then encoding in the same encoding restores the bytes. detect() picks the encoding from a
 * byte-order mark, or else from whether the bytes are valid UTF-8. decode() and encode() hand each
 * encoding to its own helpers. UTF-8 is decoded by hand: sequenceLength() validates each sequence
 * and codePoint() assembles it, and each invalid byte becomes a lone surrogate, which isRawByte()
 * and encodeUtf8() turn back into that byte.
 */
#include "TextFileCodec.h"

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kHighHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

// The lone surrogates that stand for bytes outside valid UTF-8 (all of them 0x80 or above).
constexpr char16_t kRawByteBase = 0xDC00;

char16_t windows1252ToUnicode(unsigned char byte)
{
    // Outside 0x80..0x9F each byte is its own code point.
    return byte >= 0x80 && byte <= 0x9F ? kHighHalf[byte - 0x80] : char16_t(byte);
}

int unicodeToWindows1252(char16_t ch)
{
    // Codes below 0x80 and in 0xA0..0xFF map to themselves; any other character is searched for in
    // the table. The result is -1 when the character is not there, and canEncode() reads that as
    // not encodable.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i) {
        if (kHighHalf[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

bool inRange(uchar byte, uchar low, uchar high)
{
    return byte >= low && byte <= high;
}

// Length of the valid UTF-8 sequence at p (shortest form, no surrogates, at most U+10FFFF), else 0.
int sequenceLength(const uchar *p, qsizetype available)
{
    const uchar lead = p[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80, high = 0xBF; // the second byte's range
    // The narrowed ranges for the second byte reject overlong forms (E0 below A0, F0 below 90),
    // UTF-16 surrogates (ED above 9F) and code points above U+10FFFF (F4 above 8F). C0, C1 and
    // F5..FF never lead. Example: ED A0 80 fails because A0 is above 9F.
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the data is invalid, so its bytes become raw bytes one by
    // one.
    if (available < length || !inRange(p[1], low, high))
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!inRange(p[i], 0x80, 0xBF))
            return 0;
    }
    return length;
}

char32_t codePoint(const uchar *p, int length)
{
    static constexpr uchar kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = p[0] & kLeadMask[length];
    for (int i = 1; i < length; ++i)
        cp = (cp << 6) | (p[i] & 0x3F);
    return cp;
}

// Unlike the toolkit's decoder, keeps a leading U+FEFF and keeps invalid bytes as lone surrogates.
QString decodeUtf8(const uchar *p, qsizetype size)
{
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < size;) {
        const int length = sequenceLength(p + i, size - i);
        // Only bytes of 0x80 or above can fail, so raw bytes land in U+DC80..U+DCFF. A lone 0xE4
        // becomes U+DCE4, and decoding goes on at the next byte.
        if (length == 0) {
            text += QChar(char16_t(kRawByteBase + p[i]));
            ++i;
            continue;
        }
        const char32_t cp = codePoint(p + i, length);
        // A code point above U+FFFF is stored as a surrogate pair.
        if (QChar::requiresSurrogates(cp))
            text += QChar(QChar::highSurrogate(cp)), text += QChar(QChar::lowSurrogate(cp));
        else
            text += QChar(char16_t(cp));
        i += length;
    }
    return text;
}

bool isRawByte(const QString &text, qsizetype i)
{
    const char16_t ch = text[i].unicode();
    // A low surrogate that follows a high one is half of a real pair, not a raw byte.
    return ch >= kRawByteBase + 0x80 && ch <= kRawByteBase + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

QByteArray encodeUtf8(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isRawByte(text, i))
            continue;
        // Runs of ordinary text go through the toolkit's encoder, and each raw byte is written as
        // its single byte. Example: "a", U+DCE4, "b" gives 61 E4 62.
        bytes += QStringView(text).mid(runStart, i - runStart).toUtf8();
        bytes += char(text[i].unicode() - kRawByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(text).mid(runStart).toUtf8();
    return bytes;
}

QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    // An odd last byte is not included here; decode() puts it in the tail.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto hi = uchar(bytes[2 * i + (bigEndian ? 0 : 1)]);
        const auto lo = uchar(bytes[2 * i + (bigEndian ? 1 : 0)]);
        text[i] = QChar(char16_t((hi << 8) | lo));
    }
    return text;
}

QByteArray encodeUtf16(const QString &text, bool bigEndian)
{
    // The mark is always written, matching decode(), which always skips the first two bytes.
    QByteArray bytes = bigEndian ? kUtf16BEBom : kUtf16LEBom;
    for (QChar ch : text) {
        const char hi = char(ch.unicode() >> 8);
        const char lo = char(ch.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo);
        bytes.append(bigEndian ? lo : hi);
    }
    return bytes;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(windows1252ToUnicode(uchar(bytes[i])));
    return text;
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const int code = unicodeToWindows1252(ch.unicode());
        // An unmappable character becomes '?'; write() avoids this by checking canEncode() first.
        bytes.append(char(code < 0 ? '?' : code));
    }
    return bytes;
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(p + i, bytes.size() - i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace

namespace TextFileCodec {

TextEncoding detect(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8Bom;
    if (bytes.startsWith(kUtf16LEBom))
        return TextEncoding::Utf16LE;
    if (bytes.startsWith(kUtf16BEBom))
        return TextEncoding::Utf16BE;
    // An empty file counts as valid UTF-8. Windows-1252 comes last because it decodes any byte
    // sequence.
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decode(const QByteArray &bytes, TextEncoding encoding, QByteArray *tail)
{
    // Cleared first, so only the UTF-16 case can leave a tail.
    tail->clear();
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    switch (encoding) {
    case TextEncoding::Utf8:
        return decodeUtf8(p, bytes.size());
    case TextEncoding::Utf8Bom: {
        // The mark is dropped only when it is really there.
        const qsizetype mark = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
        return decodeUtf8(p + mark, bytes.size() - mark);
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        if (bytes.size() % 2 != 0)
            *tail = bytes.right(1);
        // Example: 7 bytes give the two bytes of the mark, two characters, and one byte in the
        // tail.
        return decodeUtf16(bytes.mid(2), encoding == TextEncoding::Utf16BE);
    case TextEncoding::Windows1252:
        break;
    }
    return decodeWindows1252(bytes);
}

QByteArray encode(const QString &text, TextEncoding encoding, const QByteArray &tail)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        // Plain UTF-8 writes no mark, so a U+FEFF kept as text comes back as its three bytes.
        return encodeUtf8(text) + tail;
    case TextEncoding::Utf8Bom:
        return kUtf8Bom + encodeUtf8(text) + tail;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return encodeUtf16(text, encoding == TextEncoding::Utf16BE) + tail;
    case TextEncoding::Windows1252:
        break;
    }
    return encodeWindows1252(text) + tail;
}

bool canEncode(const QString &text, TextEncoding encoding)
{
    // Every other encoding can hold any QString, raw-byte surrogates included.
    if (encoding != TextEncoding::Windows1252)
        return true;
    for (QChar ch : text) {
        if (unicodeToWindows1252(ch.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace TextFileCodec
