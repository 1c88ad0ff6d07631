/*
 * Checks the four mask penalties of TMaskUtil (runs, 2 x 2 squares, finder-like patterns and the
 * dark balance) and their sum, each on a small matrix whose score is counted by hand. Three
 * helpers build the matrices: one from strings of rows, one that places a single line in a
 * checkerboard so that only that line can score, and one that darkens a given count of cells. Each
 * data function lists inputs with their expected scores, which the matching test function fetches
 * and compares with one TMaskUtil call.
 */
#include "support/TestSupport.h"

#include "qr/MaskUtil.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace {

// A square matrix from rows of '1' (dark) and '0' (light).
TByteMatrix MatrixFromRows(const QStringList &rows)
{
    // Character x of string y becomes cell (x, y), so every row must have as many characters as
    // there are rows; any character other than '1' gives a light cell.
    TByteMatrix matrix(int(rows.size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.size(); ++x)
            matrix.Set(x, y, rows[y][x] == QLatin1Char('1'));
    return matrix;
}

// The line as the first row, or first column, of a checkerboard. The checkerboard itself has no
// runs, no squares and nothing finder-like, and the line adds none across it.
TByteMatrix LineInCheckerboard(const QString &line, bool asColumn)
{
    const int size = int(line.size());
    TByteMatrix matrix(size, size);
    // With (x + y) odd as dark, (0, 0) is light and every cell differs from its four neighbours,
    // so the background alone scores no runs and no squares.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            matrix.Set(x, y, (x + y) % 2 == 1);
    // The line replaces row 0, or column 0, while row or column 1 still alternates, so no 2 x 2
    // square can form across the line.
    for (int i = 0; i < size; ++i)
        matrix.Set(asColumn ? 0 : i, asColumn ? i : 0, line[i] == QLatin1Char('1'));
    return matrix;
}

TByteMatrix MatrixWithDarkCells(int size, int dark)
{
    TByteMatrix matrix(size, size);
    // Cells are filled row by row. For size 10 and dark 55, rows 0 to 4 and the first five cells
    // of row 5 are dark.
    for (int i = 0; i < size * size; ++i)
        matrix.Set(i % size, i / size, i < dark);
    return matrix;
}

} // namespace

// The four penalties on small matrices whose scores are counted by hand.
class MaskUtilTest : public QObject {
    Q_OBJECT

private slots:
    void scoresRunsAndFinderLikePatternsOfALine_data();
    void scoresRunsAndFinderLikePatternsOfALine();
    void scoresSquaresOfOneColour_data();
    void scoresSquaresOfOneColour();
    void scoresTheBalanceInFivePercentSteps_data();
    void scoresTheBalanceInFivePercentSteps();
    void addsTheFourPenalties();
};

void MaskUtilTest::scoresRunsAndFinderLikePatternsOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("runPenalty");
    QTest::addColumn<int>("finderPenalty");

    QTest::newRow("alternating") << "1010101010" << 0 << 0;
    QTest::newRow("run of 4") << "1111010101" << 0 << 0;
    // A run of five scores 3, and each further module of the same colour adds 1. Seven dark
    // modules score 5, ten light ones score 8, and two separate runs of five score 3 + 3 = 6.
    QTest::newRow("run of 5") << "1111101010" << 3 << 0;
    QTest::newRow("run of 7") << "1111111010" << 5 << 0;
    QTest::newRow("light line of 10") << "0000000000" << 8 << 0;
    QTest::newRow("two runs of 5") << "1111100000" << 6 << 0;
    // The pattern 1011101 followed or preceded by four light modules scores 40. When light modules
    // lie on both sides it still counts once, and two patterns sharing the same four light modules
    // count twice.
    QTest::newRow("finder-like, four light after") << "10111010000" << 0 << 40;
    QTest::newRow("finder-like, four light before") << "00001011101" << 0 << 40;
    QTest::newRow("finder-like, light on both sides counts once") << "000010111010000" << 0 << 40;
    QTest::newRow("finder-like, dark before it") << "110111010000" << 0 << 40;
    QTest::newRow("two finder-like sharing four light") << "101110100001011101" << 0 << 80;
    QTest::newRow("finder-like in runs of five light") << "00000101110100000" << 6 << 40;
    // Three light modules and then the edge score nothing, so the area beyond the matrix does not
    // stand in for light modules.
    QTest::newRow("only three light after, edge beyond") << "1011101000" << 0 << 0;
    QTest::newRow("only three light before, edge beyond") << "0001011101" << 0 << 0;
    QTest::newRow("light interrupted after") << "10111010010" << 0 << 0;
}

void MaskUtilTest::scoresRunsAndFinderLikePatternsOfALine()
{
    QFETCH(QString, line);
    QFETCH(int, runPenalty);
    QFETCH(int, finderPenalty);
    // A line scores the same as a row or as a column, so both orientations must give the expected
    // scores.
    for (const bool asColumn : {false, true}) {
        const TByteMatrix matrix = LineInCheckerboard(line, asColumn);
        QCOMPARE(TMaskUtil::RunPenalty(matrix), runPenalty);
        QCOMPARE(TMaskUtil::FinderPenalty(matrix), finderPenalty);
    }
}

void MaskUtilTest::scoresSquaresOfOneColour_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("penalty");
    QTest::newRow("one dark square") << QStringList{"11", "11"} << 3;
    QTest::newRow("one light square") << QStringList{"00", "00"} << 3;
    QTest::newRow("diagonal") << QStringList{"10", "01"} << 0;
    // Each 2 x 2 square of one colour scores 3, and squares may overlap: a 3 x 3 block of one
    // colour holds four of them, 4 x 3 = 12.
    QTest::newRow("overlapping squares") << QStringList{"111", "111", "111"} << 12;
    QTest::newRow("one corner") << QStringList{"110", "110", "001"} << 3;
}

void MaskUtilTest::scoresSquaresOfOneColour()
{
    QFETCH(QStringList, rows);
    QFETCH(int, penalty);
    QCOMPARE(TMaskUtil::BlockPenalty(MatrixFromRows(rows)), penalty);
}

void MaskUtilTest::scoresTheBalanceInFivePercentSteps_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dark");
    QTest::addColumn<int>("penalty");
    QTest::newRow("half") << 10 << 50 << 0;
    QTest::newRow("54 percent") << 10 << 54 << 0;
    // The score is 10 for each whole 5 % step away from 50 %. 55 of 100 dark cells is one step and
    // scores 10, while 54 is none; all dark or all light is ten steps and scores 100.
    QTest::newRow("55 percent") << 10 << 55 << 10;
    QTest::newRow("46 percent") << 10 << 46 << 0;
    QTest::newRow("45 percent") << 10 << 45 << 10;
    // 11 of 25 cells is 44 %, one whole step below half.
    QTest::newRow("44 percent") << 5 << 11 << 10;
    QTest::newRow("all dark") << 10 << 100 << 100;
    QTest::newRow("all light") << 10 << 0 << 100;
    // 220 of 441 cells is about 49.9 %, within the first step.
    QTest::newRow("just under half") << 21 << 220 << 0;
}

void MaskUtilTest::scoresTheBalanceInFivePercentSteps()
{
    QFETCH(int, size);
    QFETCH(int, dark);
    QFETCH(int, penalty);
    QCOMPARE(TMaskUtil::BalancePenalty(MatrixWithDarkCells(size, dark)), penalty);
}

void MaskUtilTest::addsTheFourPenalties()
{
    // 10 runs of 5 score 30, 16 squares 48, all dark 100.
    const TByteMatrix allDark = MatrixWithDarkCells(5, 25);
    QCOMPARE(TMaskUtil::Penalty(allDark), 30 + 48 + 0 + 100);
    // The finder-like row on the checkerboard: no runs or squares, 60 of 121 modules dark.
    QCOMPARE(TMaskUtil::Penalty(LineInCheckerboard("10111010000", false)), 40);
}

TARVIX_TEST_MAIN(MaskUtilTest)
#include "tst_maskutil.moc"
