// The QR encoder on any text in any encoding: every symbol it makes is read back by zbar, a decoder
// independent of ours, to the bytes the encoding promises for the text.
#include "FuzzSupport.h"
#include "qr/Encoder.h"
#include "qr/QRCodeSymbol.h"
#include "qr/ZbarReader.h"

#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool AllOf(const std::u16string &text, bool (*predicate)(char16_t))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAlphanumeric(char16_t c)
{
    return std::u16string_view(u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:").find(c) !=
           std::u16string_view::npos;
}

bool IsLatin1(char16_t c)
{
    return c <= 0xFF;
}

QByteArray Kept(const std::u16string &text, bool (*predicate)(char16_t))
{
    QByteArray bytes;
    for (char16_t c : text)
        if (predicate(c))
            bytes += char(c);
    return bytes;
}

// An unpaired surrogate has no UTF-8 form: the encoder writes U+FFFD in its place.
std::u16string WithoutUnpairedSurrogates(const std::u16string &text)
{
    std::u16string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const QChar c(text[i]);
        if (c.isHighSurrogate() && i + 1 < text.size() && QChar(text[i + 1]).isLowSurrogate()) {
            result += text.substr(i++, 2);
            continue;
        }
        result += c.isSurrogate() ? char16_t(0xFFFD) : text[i];
    }
    return result;
}

// The bytes the symbol must carry: characters the chosen mode cannot carry are dropped, byte mode
// writes Latin-1 or UTF-8, the encoding named "no BOM" with the mark in front.
QByteArray ExpectedPayload(const std::u16string &text, TQRCodeEncoding encoding)
{
    if (encoding == TQRCodeEncoding::qrAuto) {
        if (AllOf(text, IsDigit))
            encoding = TQRCodeEncoding::qrNumeric;
        else if (AllOf(text, IsAlphanumeric))
            encoding = TQRCodeEncoding::qrAlphanumeric;
        else if (AllOf(text, IsLatin1))
            encoding = TQRCodeEncoding::qrISO88591;
        else
            encoding = TQRCodeEncoding::qrUTF8NoBOM;
    }
    switch (encoding) {
    case TQRCodeEncoding::qrNumeric:
        return Kept(text, IsDigit);
    case TQRCodeEncoding::qrAlphanumeric:
        return Kept(text, IsAlphanumeric);
    case TQRCodeEncoding::qrISO88591:
        return Kept(text, IsLatin1);
    default:
        break;
    }
    // Not through fromStdU16String, which drops a leading U+FEFF.
    const std::u16string clean = WithoutUnpairedSurrogates(text);
    const QByteArray utf8 =
        QString(reinterpret_cast<const QChar *>(clean.data()), qsizetype(clean.size())).toUtf8();
    return encoding == TQRCodeEncoding::qrUTF8NoBOM ? kUtf8Mark + utf8 : utf8;
}

// The first byte chooses the encoding and whether the rest is UTF-8 or bare UTF-16 code units, which
// may hold unpaired surrogates.
std::u16string TextOf(const QByteArray &rest, bool codeUnits)
{
    if (!codeUnits)
        return QString::fromUtf8(rest).toStdU16String();
    std::u16string text;
    for (qsizetype i = 0; i + 1 < rest.size(); i += 2)
        text += char16_t(uchar(rest[i]) | uchar(rest[i + 1]) << 8);
    return text;
}

TByteMatrix Modules(const TQRCodeSymbol &symbol)
{
    TByteMatrix modules(symbol.Columns(), symbol.Rows());
    for (int row = 0; row < symbol.Rows(); ++row)
        for (int column = 0; column < symbol.Columns(); ++column)
            modules.Set(column, row, symbol.IsBlack(row, column));
    return modules;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzInput(data, size);
    if (bytes.isEmpty())
        return 0;
    const auto encoding = TQRCodeEncoding(uchar(bytes[0]) % 6);
    const std::u16string text = TextOf(bytes.mid(1), uchar(bytes[0]) & 0x80);
    TQRCodeSymbol symbol;
    symbol.SetEncoding(encoding);
    symbol.SetQuietZone(uchar(bytes[0]) >> 3 & 0x7);
    try {
        symbol.SetData(text);
    } catch (const TTextTooLongError &) {
        return 0;
    }
    FUZZ_CHECK(symbol.Rows() == symbol.Columns());
    const QByteArray expected = ExpectedPayload(text, encoding);
    // zbar reports no symbol for one without data or with nothing but the mark.
    if (expected.isEmpty() || expected == kUtf8Mark)
        return 0;
    const std::optional<QByteArray> read = ReadQRCode(Modules(symbol));
    if (read != expected)
        std::fprintf(stderr, "zbar read %s, expected %s\n", read ? read->toHex(' ').constData() : "nothing",
                     expected.toHex(' ').constData());
    FUZZ_CHECK(read == expected);
    return 0;
}
