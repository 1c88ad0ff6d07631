#include "TextFileCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

char16_t windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighHalf[byte - 0x80] : char16_t(byte);
}

int unicodeToWindows1252(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i) {
        if (kHighHalf[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString ignored = decoder(bytes);
    return !decoder.hasError();
}

QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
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
    QByteArray bytes = bigEndian ? kUtf16BEBom : kUtf16LEBom;
    for (QChar ch : text) {
        const char hi = char(ch.unicode() >> 8);
        const char lo = char(ch.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo);
        bytes.append(bigEndian ? lo : hi);
    }
    return bytes;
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
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decode(const QByteArray &bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TextEncoding::Utf8Bom:
        return QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    case TextEncoding::Utf16LE:
        return decodeUtf16(bytes.mid(2), false);
    case TextEncoding::Utf16BE:
        return decodeUtf16(bytes.mid(2), true);
    case TextEncoding::Windows1252:
        break;
    }
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(windows1252ToUnicode(uchar(bytes[i])));
    return text;
}

QByteArray encode(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return kUtf8Bom + text.toUtf8();
    case TextEncoding::Utf16LE:
        return encodeUtf16(text, false);
    case TextEncoding::Utf16BE:
        return encodeUtf16(text, true);
    case TextEncoding::Windows1252:
        break;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const int code = unicodeToWindows1252(ch.unicode());
        bytes.append(char(code < 0 ? '?' : code));
    }
    return bytes;
}

bool canEncode(const QString &text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1252)
        return true;
    for (QChar ch : text) {
        if (unicodeToWindows1252(ch.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace TextFileCodec
