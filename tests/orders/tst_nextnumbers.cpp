// tarvix-cli next-numbers, run as a support person runs it, on a database made by init-db.
#include "data/CliRun.h"
#include "data/Daba.h"
#include "orders/NummernkreisFile.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

// Returns an empty value for every parameter name; it is handed to Execute only because the
// seeding statements carry no parameters.
QVariant noParams(const QString &)
{
    return {};
}

// Opens its own connection with the same settings TDaba applies, runs the statements in order and
// commits once at the end, so every row is stored in the file before the command is run against
// it.
void seed(const QString &path, const QStringList &statements)
{
    TConnection connection;
    TDaba::ConfigureConnection(connection);
    connection.SetDatabaseName(path);
    connection.Connect();
    for (const QString &statement : statements)
        connection.Execute(statement, noParams);
    connection.Commit();
}

} // namespace

class NextNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS(); }

    // Both searches on the company's file and database; the file stays as it was.
    void printsTheNextNumbersAndChangesNothing()
    {
        TempHome home;
        // init-db creates the company database below the data root, which the seed then fills
        // under M1/.
        QCOMPARE(RunCli({"init-db"}).status, 0);
        const QString folder = home.dataRoot() + "M1/";
        // Customers 1, 3, 4 and 6, and orders 1, 2 and 4 for customers 3, 4 and 1: both searches
        // meet runs of used numbers.
        seed(folder + "MELVORIS3.FDB", {"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')",
                                        "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (3, 'B')",
                                        "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (4, 'C')",
                                        "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (6, 'D')",
                                        "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (1, 3)",
                                        "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (2, 4)",
                                        "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (4, 1)"});
        // Traced with these rows: the customer counter 3 finds 3 and 4 taken and ends at 5; the
        // order counter -2 starts at 1, finds 1 and 2 taken and ends at 3. NextRechnungsnr is
        // there only to show the file is left whole.
        const QByteArray file = "[NummernkreisKonfig]\r\nNextKundennr=3\r\nNextAuftragsnr=-2\r\n"
                                "NextRechnungsnr=9\r\n";
        TempHome::writeFile(TNummernkreisFile::Dateiname(1), file);
        const TCliRun run = RunCli({"next-numbers"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QStringLiteral("Kundennummer: 5\nAuftragsnummer: 3\n"));
        // The file is compared byte for byte, CRLF line ends included, so the command must not
        // even rewrite it unchanged.
        QCOMPARE(TempHome::readFile(TNummernkreisFile::Dateiname(1)), file);
        // A second run prints the same two numbers, so the first consumed nothing.
        QCOMPARE(RunCli({"next-numbers"}).out, run.out);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // TempHome without init-db leaves no database, which is an error with status 1.
        QTest::newRow("no database") << QStringList{"next-numbers"} << 1
                                     << "Fehler:  Datenbank nicht gefunden!\n";
        // Any argument is a wrong call: status 2 and the usage line.
        QTest::newRow("argument") << QStringList{"next-numbers", "1"} << 2
                                  << "Aufruf: tarvix-cli next-numbers\n";
    }

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        TempHome home;
        const TCliRun run = RunCli(args);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err, err);
        // On both failures only stderr carries text.
        QVERIFY(run.out.isEmpty());
    }
};

TARVIX_TEST_MAIN(NextNumbersTest)
#include "tst_nextnumbers.moc"
