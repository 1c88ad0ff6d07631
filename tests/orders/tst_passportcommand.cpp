// tarvix-cli passport on a seeded company database, run as a support person runs it; its QR code read
// back by zbar.
#include "BrillenpassBeispiel.h"
#include "data/CliRun.h"
#include "data/TestDatabase.h"
#include "qr/ZbarReader.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

class PassportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The worked example beside a customer who comes first in the customer list, and an order whose
    // customer is gone; the user name in the main INI.
    void initTestCase()
    {
        TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS();
        // The home lives through all test functions, so the database and INI written here serve
        // every one of them until cleanupTestCase resets it.
        m_home = std::make_unique<TempHome>();
        const TTestDatabase db;
        // Customer 3 has order 41; order 50 points at customer 99, which has no row, for the
        // "customer gone" refusal.
        db.Seed(kBeispielDaten + QStringList{
                                     "INSERT INTO KUNDENTAB (KNR, VORNAME, NAME) VALUES (3, 'Anton', 'Abel')",
                                     "INSERT INTO AUFTRAGTAB (ANR, KNR, SPHR) VALUES (41, 3, 1)",
                                     "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (50, 99)",
                                 });
        // The seeded database is copied as company M1's file, where the command looks for it.
        QVERIFY(db.CopyInto(m_home->dataRoot() + "M1/"));
        // The user name goes into the main INI under [Benutzer], with CRLF line ends.
        TempHome::writeFile(m_home->userFolder() + "MELVORIS.INI",
                            "[Benutzer]\r\nName=" + kBeispielBenutzer.toUtf8() + "\r\n");
    }

    void cleanupTestCase() { m_home.reset(); }

    void printsThePassportText()
    {
        const TCliRun run = RunCli({"passport", "--order", "42"});
        // stderr is compared first, so a failing run shows its message rather than only a wrong
        // status.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, kBeispielText + '\n');
    }

    // The text and, in the file, the same QR code as tarvix-cli qr writes for that text.
    void writesItsQrCode()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("pass.png");
        // The passport prints its text and writes the QR image at scale 3.
        const TCliRun run = RunCli({"passport", "--order", "42", "--png", file, "--scale", "3"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, kBeispielText + '\n');
        // zbar must read back exactly the UTF-8 bytes of the printed text.
        QCOMPARE(ReadQRCode(QImage(file)), std::optional<QByteArray>(kBeispielText.toUtf8()));
        const QString qrFile = dir.filePath("qr.png");
        // The qr command with the same text and scale must yield a file identical byte for byte,
        // so both commands share one way of drawing the code.
        QCOMPARE(RunCli({"qr", "--png", qrFile, "--scale", "3", kBeispielText}).status, 0);
        QCOMPARE(TempHome::readFile(file), TempHome::readFile(qrFile));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // Order 43 has no row, while order 42 in the other tests succeeds.
        QTest::newRow("unknown order")
            << QStringList{"--order", "43"} << 1 << "Fehler:  Auftrag 43 nicht gefunden!\n";
        QTest::newRow("not a number")
            << QStringList{"--order", "4x"} << 1 << "Fehler:  Die Auftragsnummer \"4x\" ist keine Zahl!\n";
        QTest::newRow("customer gone") << QStringList{"--order", "50"} << 1
                                       << "Fehler:  Der Kunde von Auftrag 50 wurde nicht gefunden!\n";
        // Scale 0 lies outside 1 to 100; a bad value is status 1, unlike a malformed call.
        QTest::newRow("bad scale") << QStringList{"--order", "42", "--png", "x.png", "--scale", "0"} << 1
                                   << "Ungültige Zahl für --scale: \"0\" (erlaubt sind 1 bis 100).\n";
        // A missing --order, --order without its number, or an unknown option is a malformed call:
        // status 2 and this usage line.
        const QString usage = "Aufruf: tarvix-cli passport --order ANR [--png DATEI [--scale N]]\n";
        QTest::newRow("no order") << QStringList{"--png", "x.png"} << 2 << usage;
        QTest::newRow("order without number") << QStringList{"--order"} << 2 << usage;
        QTest::newRow("unknown option") << QStringList{"--order", "42", "--matrix"} << 2 << usage;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        // Every row's arguments follow the command name.
        const TCliRun run = RunCli(QStringList{"passport"} + args);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
        // No refusal prints anything on stdout.
        QCOMPARE(run.out, QString());
    }

private:
    std::unique_ptr<TempHome> m_home;
};

TARVIX_TEST_MAIN(PassportCommandTest)
#include "tst_passportcommand.moc"
