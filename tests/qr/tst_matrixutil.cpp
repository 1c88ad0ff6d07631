#include "ZbarReader.h"
#include "support/TestSupport.h"

#include "qr/Encoder.h"
#include "qr/MatrixUtil.h"

#include <QApplication>
#include <QList>
#include <QPoint>
#include <QTest>

namespace {

// ISO/IEC 18004: the bits left over after the last whole codeword, versions 1 to 40.
constexpr int kRemainderBits[40] = {0, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3,
                                    4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};

int UnsetCells(const TByteMatrix &matrix)
{
    int unset = 0;
    for (int y = 0; y < matrix.Height(); ++y)
        for (int x = 0; x < matrix.Width(); ++x)
            unset += !matrix.IsSet(x, y);
    return unset;
}

void Invert(TByteMatrix &matrix, const QList<QPoint> &cells)
{
    for (const QPoint &cell : cells)
        matrix.Set(cell.x(), cell.y(), matrix.Get(cell.x(), cell.y()) == 0);
}

// The fifteen format information cells next to the top-left position detection pattern, as (x, y):
// column 8 down to row 8, then row 8 left of it, skipping the timing patterns; each cell once.
QList<QPoint> FormatCellsTopLeft()
{
    QList<QPoint> cells;
    for (int i = 0; i <= 8; ++i)
        if (i != 6)
            cells << QPoint(8, i);
    for (int i = 0; i < 8; ++i)
        if (i != 6)
            cells << QPoint(i, 8);
    return cells;
}

// More cells than the format code corrects (three), and fewer than all fifteen: the inverse of a
// format word is another valid format word, so inverting every cell would not spoil a copy.
constexpr int kSpoiltFormatCells = 5;

// The other copy, split between the top-right and the bottom-left patterns.
QList<QPoint> FormatCellsElsewhere(int size)
{
    QList<QPoint> cells;
    for (int i = 0; i < 8; ++i)
        cells << QPoint(size - 1 - i, 8);
    for (int i = 0; i < 7; ++i)
        cells << QPoint(8, size - 1 - i);
    return cells;
}

// One 6 x 3 version information block: bottom-left, or mirrored top-right.
QList<QPoint> VersionCells(int size, bool bottomLeft)
{
    QList<QPoint> cells;
    for (int along = 0; along < 6; ++along)
        for (int across = size - 11; across < size - 8; ++across)
            cells << (bottomLeft ? QPoint(along, across) : QPoint(across, along));
    return cells;
}

} // namespace

class MatrixUtilTest : public QObject {
    Q_OBJECT

private slots:
    void formatInfoBitsAreTheStandardsCodes_data();
    void formatInfoBitsAreTheStandardsCodes();
    void versionInfoBitsAreTheStandardsCodes_data();
    void versionInfoBitsAreTheStandardsCodes();
    void functionPatternsLeaveRoomForExactlyTheCodewords_data();
    void functionPatternsLeaveRoomForExactlyTheCodewords();
    void eachCopyOfFormatAndVersionSuffices_data();
    void eachCopyOfFormatAndVersionSuffices();
};

void MatrixUtilTest::formatInfoBitsAreTheStandardsCodes_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("bits");
    const int codes[] = {0x77C4, 0x72F3, 0x7DAA, 0x789D, 0x662F, 0x6318, 0x6C41, 0x6976};
    for (int mask = 0; mask < 8; ++mask)
        QTest::addRow("L, mask %d", mask) << mask << codes[mask];
}

void MatrixUtilTest::formatInfoBitsAreTheStandardsCodes()
{
    QFETCH(int, mask);
    QFETCH(int, bits);
    QCOMPARE(TMatrixUtil::FormatInfoBits(TErrorCorrectionLevel::L, mask), bits);
}

void MatrixUtilTest::versionInfoBitsAreTheStandardsCodes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");
    QTest::newRow("7") << 7 << 0x07C94;
    QTest::newRow("8") << 8 << 0x085BC;
    QTest::newRow("21") << 21 << 0x15683;
    QTest::newRow("40") << 40 << 0x28C69;
}

void MatrixUtilTest::versionInfoBitsAreTheStandardsCodes()
{
    QFETCH(int, version);
    QFETCH(int, bits);
    QCOMPARE(TMatrixUtil::VersionInfoBits(TVersion::ForNumber(version)), bits);
}

// Alignment centres, pattern layout and codeword counts must agree: the cells left for data are
// the codewords of every level plus the standard's remainder bits.
void MatrixUtilTest::functionPatternsLeaveRoomForExactlyTheCodewords_data()
{
    QTest::addColumn<int>("version");
    for (int version = 1; version <= 40; ++version)
        QTest::addRow("%d", version) << version;
}

void MatrixUtilTest::functionPatternsLeaveRoomForExactlyTheCodewords()
{
    QFETCH(int, version);
    const TVersion &v = TVersion::ForNumber(version);

    QCOMPARE(UnsetCells(TMatrixUtil::BuildFunctionPatterns(v)),
             v.TotalCodewords() * 8 + kRemainderBits[version - 1]);
    for (const TErrorCorrectionLevel &level : {TErrorCorrectionLevel::L, TErrorCorrectionLevel::M,
                                               TErrorCorrectionLevel::Q, TErrorCorrectionLevel::H})
        QCOMPARE(v.ECBlocksForLevel(level).DataCodewords() + v.ECBlocksForLevel(level).ECCodewords(),
                 v.TotalCodewords());
}

// A decoder that finds one copy spoilt reads the other, so each copy must be right on its own.
void MatrixUtilTest::eachCopyOfFormatAndVersionSuffices_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("spoilt");
    for (const int length : {10, 200, 1000}) {
        QTest::addRow("%d bytes, format top-left", length) << length << "format top-left";
        QTest::addRow("%d bytes, format elsewhere", length) << length << "format elsewhere";
    }
    QTest::newRow("version bottom-left") << 200 << "version bottom-left";
    QTest::newRow("version top-right") << 200 << "version top-right";
}

void MatrixUtilTest::eachCopyOfFormatAndVersionSuffices()
{
    QFETCH(int, length);
    QFETCH(QString, spoilt);
    const QByteArray text(length, 'q');
    TQRCode code = TEncoder::Encode(QString::fromLatin1(text).toStdU16String(), TQRCodeEncoding::qrAuto,
                                    TErrorCorrectionLevel::L);
    const int size = code.MatrixWidth;

    if (spoilt == "format top-left")
        Invert(code.Matrix, FormatCellsTopLeft().first(kSpoiltFormatCells));
    else if (spoilt == "format elsewhere")
        Invert(code.Matrix, FormatCellsElsewhere(size).first(kSpoiltFormatCells));
    else
        Invert(code.Matrix, VersionCells(size, spoilt == "version bottom-left"));

    QCOMPARE(ReadQRCode(code.Matrix), std::optional<QByteArray>(text));
}

TARVIX_TEST_MAIN(MatrixUtilTest)
#include "tst_matrixutil.moc"
