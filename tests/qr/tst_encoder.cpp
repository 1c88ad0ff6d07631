/*
 * Checks the QR encoder by encoding texts at level L and reading the symbol back with zbar. Each
 * row gives the expected mode, version and bytes, including the rules for character sets and byte
 * order marks. Further rows fill every version to capacity, straddle the points where the count
 * field widens, and pick each mask. The three capacity tables drive both the texts and the
 * expected versions, and a text one character past version 40 must throw TTextTooLongError.
 */
#include "ZbarReader.h"
#include "support/TestSupport.h"

#include "qr/Encoder.h"

#include <QApplication>
#include <QTest>
#include <array>

// QTest::addColumn and QFETCH need these enum types registered as metatypes.
Q_DECLARE_METATYPE(TQRCodeEncoding)
Q_DECLARE_METATYPE(TMode)

namespace {

// ISO/IEC 18004 capacities at level L for versions 1 to 40, in characters of each mode.
constexpr std::array<int, 40> kNumericCapacity = {41,   77,   127,  187,  255,  322,  370,  461,  552,  652,
                                                  772,  883,  1022, 1101, 1250, 1408, 1548, 1725, 1903, 2061,
                                                  2232, 2409, 2620, 2812, 3057, 3283, 3517, 3669, 3909, 4158,
                                                  4417, 4686, 4965, 5253, 5529, 5836, 6153, 6479, 6743, 7089};
constexpr std::array<int, 40> kAlphanumericCapacity = {
    25,   47,   77,   114,  154,  195,  224,  279,  335,  395,  468,  535,  619,  667,
    758,  854,  938,  1046, 1153, 1249, 1352, 1460, 1588, 1704, 1853, 1990, 2132, 2223,
    2369, 2520, 2677, 2840, 3009, 3183, 3351, 3537, 3729, 3927, 4087, 4296};
constexpr std::array<int, 40> kByteCapacity = {17,   32,   53,   78,   106,  134,  154,  192,  230,  271,
                                               321,  367,  425,  458,  520,  586,  644,  718,  792,  858,
                                               929,  1003, 1091, 1171, 1273, 1367, 1465, 1528, 1628, 1732,
                                               1840, 1952, 2068, 2188, 2303, 2431, 2563, 2699, 2809, 2953};

// The UTF-8 byte order mark, which the automatic encoding puts before text that Latin-1 cannot
// hold, and before empty text.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// Contains only ASCII characters but includes lower case, so it needs byte mode and comes back
// identical through toLatin1.
const QString kPassport = QStringLiteral(
    "FilialeNord;Erika Mustermann;Lensco Progressiv 1.6 1,60 klar Super-ET 70;Rahmenbau Classic C-12 schwarz "
    "52-18;18.07.2022;-2,25;+1,50;-0,75;0,00;175;0;2,00;2,00;31,50;32,00;22,5;22,0;Gleitsicht, Lesebereich "
    "betonenAbholung Freitag;");

// length characters taken in turn from the set.
QString Repeated(const QString &set, int length)
{
    // Whole copies of the set are appended until the length is reached, then the text is cut. For
    // example, a set of 10 digits with length 25 gives 30 characters cut to 25; length 0 gives an
    // empty text.
    QString text;
    while (text.size() < length)
        text += set;
    return text.left(length);
}

// A text of the given length that only the mode (or a larger one) can carry.
QString TextForMode(TMode mode, int length)
{
    // The alphanumeric set begins with ten digits, so only lengths above 10 leave numeric mode;
    // every capacity used here is at least 17. Any mode other than the first two gets lower-case
    // letters, which only byte mode carries.
    switch (mode) {
    case TMode::qmNumeric:
        return Repeated(QStringLiteral("0123456789"), length);
    case TMode::qmAlphanumeric:
        return Repeated(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"), length);
    default:
        return Repeated(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), length);
    }
}

int Capacity(TMode mode, int version)
{
    // The precondition is a version from 1 to 40, since it indexes the table at version - 1.
    const std::array<int, 40> &capacities = mode == TMode::qmNumeric        ? kNumericCapacity
                                            : mode == TMode::qmAlphanumeric ? kAlphanumericCapacity
                                                                            : kByteCapacity;
    return capacities[version - 1];
}

const char *ModeName(TMode mode)
{
    return mode == TMode::qmNumeric ? "numeric" : mode == TMode::qmAlphanumeric ? "alphanumeric" : "byte";
}

} // namespace

// What the encoder makes of a text is read back by an independent decoder, byte for byte.
class EncoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesToTheBytesItCarries_data();
    void decodesToTheBytesItCarries();
    void choosesEachMaskPattern_data();
    void choosesEachMaskPattern();
    void refusesATextThatFitsNoVersion_data();
    void refusesATextThatFitsNoVersion();
};

void EncoderTest::decodesToTheBytesItCarries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TQRCodeEncoding>("encoding");
    QTest::addColumn<TMode>("mode");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("bytes");

    // Automatic encoding lets the encoder choose the mode and character set, which the expected
    // mode and bytes then check.
    const auto automatic = TQRCodeEncoding::qrAuto;
    QTest::newRow("eight digits") << "12345678" << automatic << TMode::qmNumeric << 1
                                  << QByteArray("12345678");
    QTest::newRow("upper case, digits, hyphen")
        << "ABC-1000-XYZ0" << automatic << TMode::qmAlphanumeric << 1 << QByteArray("ABC-1000-XYZ0");
    QTest::newRow("lower case") << "hallo welt" << automatic << TMode::qmByte << 1
                                << QByteArray("hallo welt");
    QTest::newRow("umlauts as Latin-1")
        << QString::fromUtf8("Größe Übermaß äöü") << automatic << TMode::qmByte << 1
        << QByteArray("Gr\xF6\xDF"
                      "e \xDC"
                      "berma\xDF \xE4\xF6\xFC");
    // The euro sign is outside Latin-1, so the whole text goes as UTF-8 behind the mark.
    QTest::newRow("euro sign as UTF-8 with mark")
        << QString::fromUtf8("Preis 12 €") << automatic << TMode::qmByte << 1
        << kUtf8Mark + "Preis 12 \xE2\x82\xAC";
    QTest::newRow("character beyond the BMP")
        << QString::fromUtf8("😀") << automatic << TMode::qmByte << 1 << kUtf8Mark + "\xF0\x9F\x98\x80";
    // A lone surrogate cannot be encoded and comes out as the UTF-8 replacement character U+FFFD.
    QTest::newRow("unpaired surrogate")
        << QString(QChar(0xD800)) << automatic << TMode::qmByte << 1 << kUtf8Mark + "\xEF\xBF\xBD";
    QTest::newRow("empty text") << QString() << automatic << TMode::qmByte << 1 << kUtf8Mark;
    QTest::newRow("passport") << kPassport << automatic << TMode::qmByte << 9 << kPassport.toLatin1();
    QTest::newRow("passport with umlauts")
        << QString::fromUtf8("xxxxx;Jörg Weiß;Lensco Einstärken 1,50;;;+0,25;") << automatic << TMode::qmByte
        << 3 << QByteArray("xxxxx;J\xF6rg Wei\xDF;Lensco Einst\xE4rken 1,50;;;+0,25;");

    // A forced mode drops every character outside its set instead of switching modes.
    QTest::newRow("numeric drops non-digits")
        << "12ab 3.4" << TQRCodeEncoding::qrNumeric << TMode::qmNumeric << 1 << QByteArray("1234");
    QTest::newRow("alphanumeric drops lower case")
        << "ab-12 Cd" << TQRCodeEncoding::qrAlphanumeric << TMode::qmAlphanumeric << 1 << QByteArray("-12 C");
    QTest::newRow("ISO 8859-1 drops the euro sign") << QString::fromUtf8("a€ä") << TQRCodeEncoding::qrISO88591
                                                    << TMode::qmByte << 1 << QByteArray("a\xE4");
    QTest::newRow("qrUTF8NoBOM writes the mark")
        << "abc" << TQRCodeEncoding::qrUTF8NoBOM << TMode::qmByte << 1 << kUtf8Mark + "abc";
    QTest::newRow("qrUTF8BOM writes no mark")
        << QString::fromUtf8("Grüße €") << TQRCodeEncoding::qrUTF8BOM << TMode::qmByte << 1
        << QByteArray("Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC");

    // Every version once, the modes taking turns, each text as long as the version allows: the block
    // structure of every version at level L, the only level the program uses.
    const TMode modes[] = {TMode::qmNumeric, TMode::qmAlphanumeric, TMode::qmByte};
    for (int version = 1; version <= 40; ++version) {
        // The modes rotate by version % 3: version 1 is alphanumeric, version 2 is byte and
        // version 3 is numeric. All these texts are ASCII, so toLatin1 gives the expected bytes.
        const TMode mode = modes[version % 3];
        const QString text = TextForMode(mode, Capacity(mode, version));
        QTest::addRow("%s filling version %d", ModeName(mode), version)
            << text << automatic << mode << version << text.toLatin1();
    }
    // Where the count field widens, and the largest text of each mode.
    for (const TMode mode : modes) {
        // The character count indicator widens after versions 9 and 26. A text at capacity must
        // stay in that version, while one more character must move to the next. For example, 552
        // digits stay at version 9 and 553 digits need version 10.
        for (const int version : {9, 26}) {
            const QString full = TextForMode(mode, Capacity(mode, version));
            const QString over = TextForMode(mode, Capacity(mode, version) + 1);
            QTest::addRow("%s, %d characters", ModeName(mode), int(full.size()))
                << full << automatic << mode << version << full.toLatin1();
            QTest::addRow("%s, %d characters", ModeName(mode), int(over.size()))
                << over << automatic << mode << version + 1 << over.toLatin1();
        }
        const QString largest = TextForMode(mode, Capacity(mode, 40));
        QTest::addRow("%s, largest text", ModeName(mode))
            << largest << automatic << mode << 40 << largest.toLatin1();
    }
}

void EncoderTest::decodesToTheBytesItCarries()
{
    QFETCH(QString, text);
    QFETCH(TQRCodeEncoding, encoding);
    QFETCH(TMode, mode);
    QFETCH(int, version);
    QFETCH(QByteArray, bytes);

    const TQRCode code = TEncoder::Encode(text.toStdU16String(), encoding, TErrorCorrectionLevel::L);

    QCOMPARE(code.Mode, mode);
    QCOMPARE(code.Version, version);
    // Each version adds 4 modules per side to 17: version 1 is 21 wide and version 40 is 177.
    QCOMPARE(code.Matrix.Width(), 17 + 4 * version);
    QCOMPARE(ReadQRCode(code.Matrix), std::optional<QByteArray>(bytes));
}

// Texts whose lowest penalty falls on each of the eight masks in turn; every mask must read back.
void EncoderTest::choosesEachMaskPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mask");
    // The data column gives the mask whose penalty is lowest for the text, as the test expects it.
    // Because zbar reads the symbol back, each mask must also have been applied and recorded
    // correctly.
    QTest::newRow("mask 0") << "Brillenpass 4" << 0;
    QTest::newRow("mask 1") << "Brillenpass 2000" + QString(200, QLatin1Char('a')) << 1;
    QTest::newRow("mask 2") << "Brillenpass 0" << 2;
    QTest::newRow("mask 3") << "Brillenpass 2" << 3;
    QTest::newRow("mask 4") << "Brillenpass 17" << 4;
    QTest::newRow("mask 5") << "Brillenpass 21" << 5;
    QTest::newRow("mask 6") << "Brillenpass 96" << 6;
    QTest::newRow("mask 7") << "Brillenpass 1" << 7;
}

void EncoderTest::choosesEachMaskPattern()
{
    QFETCH(QString, text);
    QFETCH(int, mask);

    const TQRCode code =
        TEncoder::Encode(text.toStdU16String(), TQRCodeEncoding::qrAuto, TErrorCorrectionLevel::L);

    QCOMPARE(code.MaskPattern, mask);
    QCOMPARE(ReadQRCode(code.Matrix), std::optional<QByteArray>(text.toLatin1()));
}

void EncoderTest::refusesATextThatFitsNoVersion_data()
{
    QTest::addColumn<QString>("text");
    // Each text is one character longer than the version 40 capacity in its mode, for example 7090
    // digits against 7089.
    QTest::newRow("7090 digits") << TextForMode(TMode::qmNumeric, 7090);
    QTest::newRow("4297 alphanumeric") << TextForMode(TMode::qmAlphanumeric, 4297);
    QTest::newRow("2954 bytes") << TextForMode(TMode::qmByte, 2954);
    // The mark and the euro sign take 3 bytes each, so 3 + 2948 + 3 = 2954 bytes, one byte over
    // the 2953 that version 40 holds.
    QTest::newRow("2948 letters and a euro sign, 2954 bytes with the mark")
        << TextForMode(TMode::qmByte, 2948) + QChar(0x20AC);
}

void EncoderTest::refusesATextThatFitsNoVersion()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(
        TTextTooLongError,
        TEncoder::Encode(text.toStdU16String(), TQRCodeEncoding::qrAuto, TErrorCorrectionLevel::L));
}

TARVIX_TEST_MAIN(EncoderTest)
#include "tst_encoder.moc"
