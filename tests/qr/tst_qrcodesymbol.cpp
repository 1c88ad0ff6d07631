/*
 * Checks TQRCodeSymbol, which holds a text, an encoding and a quiet zone, and keeps a grid of
 * Rows() x Columns() modules with the quiet zone included, recomputed when the text or the
 * encoding changes. Read renders a symbol and passes it to ReadQRCode, so the tests compare the
 * bytes a reader gets back. The tests pin down the defaults, the accepted range of quiet zones,
 * IsBlack anywhere outside the grid, and that a text or encoding that fits no version throws
 * TTextTooLongError and leaves the whole symbol as it was.
 */
#include "ZbarReader.h"
#include "support/TestSupport.h"

#include "qr/Encoder.h"
#include "qr/QRCodeRenderer.h"
#include "qr/QRCodeSymbol.h"

#include <QApplication>
#include <QTest>
#include <climits>

namespace {

// The UTF-8 form of U+FEFF, which some encodings write in front of the text.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

std::u16string Text(const char *utf8)
{
    return QString::fromUtf8(utf8).toStdU16String();
}

// What a phone would read from the symbol as the window draws it.
std::optional<QByteArray> Read(const TQRCodeSymbol &symbol)
{
    return ReadQRCode(Enlarged(RenderQRCodeImage(symbol), 3));
}

// The symbol as the callers set it up: text, automatic encoding, quiet zone 4.
TQRCodeSymbol SymbolFor(const std::u16string &text)
{
    TQRCodeSymbol symbol;
    symbol.SetData(text);
    symbol.SetEncoding(TQRCodeEncoding::qrAuto);
    symbol.SetQuietZone(4);
    return symbol;
}

} // namespace

class QRCodeSymbolTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutModules();
    void computesNothingForAnEmptyText();
    void readsBackTheText();
    void encodesTheMarkWhenTheTextBecomesEmpty();
    void encodesAgainWhenTheEncodingChanges();
    void acceptsQuietZonesFrom0To100_data();
    void acceptsQuietZonesFrom0To100();
    void isLightOutsideTheSymbol_data();
    void isLightOutsideTheSymbol();
    void staysAsItWasWhenTheTextFitsNoVersion();
};

void QRCodeSymbolTest::startsWithoutModules()
{
    const TQRCodeSymbol symbol;
    QVERIFY(symbol.Data().empty());
    QCOMPARE(symbol.Encoding(), TQRCodeEncoding::qrAuto);
    QCOMPARE(symbol.QuietZone(), 4);
    QCOMPARE(symbol.Rows(), 0);
    QCOMPARE(symbol.Columns(), 0);
    // Cell (4, 4) is the first module of the top-left pattern once a grid exists with a quiet zone
    // of 4; without a grid it reads as light.
    QVERIFY(!symbol.IsBlack(0, 0));
    QVERIFY(!symbol.IsBlack(4, 4));
}

void QRCodeSymbolTest::computesNothingForAnEmptyText()
{
    // A text that is empty from the start yields no grid at all.
    const TQRCodeSymbol symbol = SymbolFor(u"");
    QCOMPARE(symbol.Rows(), 0);
    QCOMPARE(symbol.Columns(), 0);
    QVERIFY(!symbol.IsBlack(4, 4));
}

void QRCodeSymbolTest::readsBackTheText()
{
    const TQRCodeSymbol symbol = SymbolFor(u"12345678");
    QCOMPARE(symbol.Rows(), 29);
    QCOMPARE(symbol.Columns(), 29);
    QCOMPARE(Read(symbol), std::optional<QByteArray>("12345678"));
}

void QRCodeSymbolTest::encodesTheMarkWhenTheTextBecomesEmpty()
{
    TQRCodeSymbol symbol = SymbolFor(u"Brillenpass");
    // Unlike a text that starts empty, emptying a text keeps a version 1 grid whose content is the
    // mark alone.
    symbol.SetData(u"");
    QCOMPARE(symbol.Rows(), 29);
    QCOMPARE(Read(symbol), std::optional<QByteArray>(kUtf8Mark));
}

void QRCodeSymbolTest::encodesAgainWhenTheEncodingChanges()
{
    TQRCodeSymbol symbol = SymbolFor(Text("Grüße"));
    // The automatic choice gives five bytes for these five characters, one byte each.
    QCOMPARE(Read(symbol), std::optional<QByteArray>("Gr\xFC\xDF"
                                                     "e"));
    // The two UTF-8 encodings differ in what the reader receives: qrUTF8BOM gives the UTF-8 bytes
    // alone, while qrUTF8NoBOM puts the mark in front of them.
    symbol.SetEncoding(TQRCodeEncoding::qrUTF8BOM);
    QCOMPARE(Read(symbol), std::optional<QByteArray>("Gr\xC3\xBC\xC3\x9F"
                                                     "e"));
    symbol.SetEncoding(TQRCodeEncoding::qrUTF8NoBOM);
    QCOMPARE(Read(symbol), std::optional<QByteArray>(kUtf8Mark + "Gr\xC3\xBC\xC3\x9F"
                                                                 "e"));
}

void QRCodeSymbolTest::acceptsQuietZonesFrom0To100_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("quietZone");
    // Values outside 0 to 100 are ignored, so the quiet zone keeps its default of 4 and the grid
    // keeps its size.
    QTest::newRow("-1 is ignored") << -1 << 4;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("101 is ignored") << 101 << 4;
}

void QRCodeSymbolTest::acceptsQuietZonesFrom0To100()
{
    QFETCH(int, value);
    QFETCH(int, quietZone);
    const TQRCodeSymbol reference = SymbolFor(u"12345678");
    TQRCodeSymbol symbol = SymbolFor(u"12345678");

    symbol.SetQuietZone(value);

    QCOMPARE(symbol.QuietZone(), quietZone);
    QCOMPARE(symbol.Rows(), 21 + 2 * quietZone);
    QCOMPARE(symbol.Columns(), 21 + 2 * quietZone);
    // The grid only moves by the change in quiet zone. For value 0 the shift is -4, so reference
    // cell (4, 4) must match symbol cell (0, 0). Rows and columns -1 and 29 also cover cells just
    // beyond the reference grid.
    const int shift = quietZone - 4;
    for (int row = -1; row <= 29; ++row)
        for (int column = -1; column <= 29; ++column)
            QCOMPARE(symbol.IsBlack(row + shift, column + shift), reference.IsBlack(row, column));
}

void QRCodeSymbolTest::isLightOutsideTheSymbol_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("black");
    // Version 1 with a quiet zone of 4 has its 21 modules at rows and columns 4 to 24, with rows
    // and columns 0 to 3 and 25 to 28 forming the quiet zone.
    QTest::newRow("first module, top-left pattern") << 4 << 4 << true;
    QTest::newRow("last module, bottom-left pattern") << 24 << 4 << true;
    QTest::newRow("last module, top-right pattern") << 4 << 24 << true;
    QTest::newRow("quiet zone above") << 3 << 4 << false;
    QTest::newRow("quiet zone left") << 4 << 3 << false;
    QTest::newRow("quiet zone below") << 25 << 4 << false;
    QTest::newRow("quiet zone right") << 4 << 25 << false;
    QTest::newRow("quiet zone corner") << 0 << 0 << false;
    QTest::newRow("last row and column") << 28 << 28 << false;
    QTest::newRow("beyond Rows") << 29 << 4 << false;
    QTest::newRow("beyond Columns") << 4 << 29 << false;
    QTest::newRow("negative") << -1 << -1 << false;
    // The extreme coordinates must give light rather than overflowing a range check.
    QTest::newRow("far out") << INT_MAX << INT_MIN << false;
}

void QRCodeSymbolTest::isLightOutsideTheSymbol()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, black);
    QCOMPARE(SymbolFor(u"12345678").IsBlack(row, column), black);
}

void QRCodeSymbolTest::staysAsItWasWhenTheTextFitsNoVersion()
{
    // 2953 single-byte characters fill version 40: 177 modules plus 2 x 4 for the quiet zone.
    TQRCodeSymbol symbol = SymbolFor(std::u16string(2953, u'a'));
    const QImage before = RenderQRCodeImage(symbol);

    QVERIFY_THROWS_EXCEPTION(TTextTooLongError, symbol.SetData(std::u16string(7090, u'1')));
    // qrUTF8NoBOM would put the three mark bytes in front of the 2953, so the encoding change
    // fails as well.
    QVERIFY_THROWS_EXCEPTION(TTextTooLongError, symbol.SetEncoding(TQRCodeEncoding::qrUTF8NoBOM));

    QCOMPARE(symbol.Data(), std::u16string(2953, u'a'));
    QCOMPARE(symbol.Encoding(), TQRCodeEncoding::qrAuto);
    QCOMPARE(symbol.Rows(), 177 + 8);
    QCOMPARE(RenderQRCodeImage(symbol), before);
}

TARVIX_TEST_MAIN(QRCodeSymbolTest)
#include "tst_qrcodesymbol.moc"
