// Microseconds per symbol of our encoder, libqrencode and zxing-cpp, all at level L with automatic
// version, on a spectacle passport, a short and a long text; the ratios show how ours compares.
#include "qr/QRCodeSymbol.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <qrencode.h>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// One encoder under test: encodes the text once and returns the symbol's width in modules.
using EncodeFunction = std::function<int(const std::string &utf8, const std::u16string &utf16)>;

struct TBenchText {
    const char *Name;
    std::string Text; // plain ASCII, so UTF-8 and Latin-1 agree
};

// Each figure is the best of several rounds, so that a busy machine disturbs it less.
constexpr int kRounds = 7;
constexpr auto kRoundDuration = std::chrono::milliseconds(150);

const std::string kPassport =
    "FilialeNord;Erika Mustermann;Lensco Progressiv 1.6 1,60 klar Super-ET 70;"
    "Rahmenbau Classic C-12 schwarz 52-18;18.07.2022;-2,25;+1,50;-0,75;0,00;175;0;"
    "2,00;2,00;31,50;32,00;22,5;22,0;Gleitsicht, Lesebereich betonenAbholung Freitag;";

std::string RepeatedTo(const std::string &text, size_t length)
{
    std::string result;
    while (result.size() < length)
        result += text;
    return result.substr(0, length);
}

int EncodeOurs(const std::string &, const std::u16string &utf16)
{
    TQRCodeSymbol symbol;
    symbol.SetData(utf16);
    symbol.SetEncoding(TQRCodeEncoding::qrAuto);
    symbol.SetQuietZone(4);
    return symbol.Columns() - 2 * symbol.QuietZone();
}

int EncodeLibqrencode(const std::string &utf8, const std::u16string &)
{
    QRcode *code = QRcode_encodeString8bit(utf8.c_str(), 0, QR_ECLEVEL_L);
    const int width = code ? code->width : 0;
    QRcode_free(code);
    return width;
}

int EncodeZxing(const std::string &utf8, const std::u16string &)
{
    // zxing-cpp 1.4 maps the levels 0 to 2 of its writer to QR level L.
    const ZXing::MultiFormatWriter writer =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setEccLevel(1).setMargin(0);
    return writer.encode(utf8, 0, 0).width();
}

struct TMeasurement {
    double MicrosecondsPerSymbol;
    int Width;
};

double MicrosecondsPerSymbolInOneRound(const EncodeFunction &encode, const std::string &utf8,
                                       const std::u16string &utf16)
{
    long iterations = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration elapsed{};
    while (elapsed < kRoundDuration) {
        encode(utf8, utf16);
        ++iterations;
        elapsed = Clock::now() - start;
    }
    return std::chrono::duration<double, std::micro>(elapsed).count() / iterations;
}

TMeasurement Measure(const EncodeFunction &encode, const std::string &text)
{
    const std::u16string utf16(text.begin(), text.end());
    TMeasurement measurement{MicrosecondsPerSymbolInOneRound(encode, text, utf16), encode(text, utf16)};
    for (int round = 1; round < kRounds; ++round)
        measurement.MicrosecondsPerSymbol =
            std::min(measurement.MicrosecondsPerSymbol, MicrosecondsPerSymbolInOneRound(encode, text, utf16));
    return measurement;
}

} // namespace

int main()
{
    const TBenchText texts[] = {
        {"passport", kPassport},
        {"30 chars", "Erika Mustermann, Gleitsicht 1"},
        {"1000 chars", RepeatedTo(kPassport, 1000)},
    };
    std::printf("%-11s %6s %12s %12s %12s %10s %10s\n", "text", "length", "ours us", "qrencode us",
                "zxing us", "ours/qre", "ours/zx");
    for (const TBenchText &text : texts) {
        const TMeasurement ours = Measure(EncodeOurs, text.Text);
        const TMeasurement qrencode = Measure(EncodeLibqrencode, text.Text);
        const TMeasurement zxing = Measure(EncodeZxing, text.Text);
        std::printf("%-11s %6zu %12.1f %12.1f %12.1f %10.2f %10.2f   (modules %d / %d / %d)\n", text.Name,
                    text.Text.size(), ours.MicrosecondsPerSymbol, qrencode.MicrosecondsPerSymbol,
                    zxing.MicrosecondsPerSymbol, ours.MicrosecondsPerSymbol / qrencode.MicrosecondsPerSymbol,
                    ours.MicrosecondsPerSymbol / zxing.MicrosecondsPerSymbol, ours.Width, qrencode.Width,
                    zxing.Width);
    }
    return 0;
}
