// tarvix-cli init-db and db-check, run as the set-up and a support person run them.
#include "CliRun.h"
#include "TestDatabase.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

// Each slot runs tarvix-cli as a child process under a fresh temporary home, so no run sees files
// from another.
class InitDbTest : public QObject {
    Q_OBJECT

private slots:
    // CTest names the build folder that holds tarvix-cli; run by hand, the test needs it too.
    void initTestCase() { TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS(); }

    // The second init-db must refuse to touch a file that is already there, even when it asks for
    // different content.
    void createsDatabaseButNeverOverwrites()
    {
        TempHome home;
        const QString path = home.path() + "/neu/MELVORIS3.FDB";
        const TCliRun created = RunCli({"init-db", "--path", path});
        QCOMPARE(created.status, 0);
        QVERIFY(QFileInfo(path).isFile());
        // The modification time is taken here so the last check can prove the refused run never
        // rewrote the file.
        const QDateTime written = QFileInfo(path).lastModified();
        const TCliRun again = RunCli({"init-db", "--path", path, "--demo"});
        // Status 1 is a refusal at run time, kept apart from the usage errors that return 2 below.
        QCOMPARE(again.status, 1);
        QVERIFY2(again.err.contains("existiert bereits"), qPrintable(again.err));
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    void demoAtDefaultPlaceIsWhatDbCheckFinds()
    {
        TempHome home;
        // Without --path or --company the database goes to company 1's default folder, the same
        // place db-check looks when nothing is configured.
        const TCliRun created = RunCli({"init-db", "--demo"});
        QCOMPARE(created.status, 0);
        const QString folder = home.dataRoot() + "M1/";
        QVERIFY2(QFileInfo(folder + "MELVORIS3.FDB").isFile(), qPrintable(created.out + created.err));
        const QSettings numbers(folder + "MELVORIS_NUMKVERW.INI", QSettings::IniFormat);
        QCOMPARE(numbers.value("NummernkreisKonfig/NextKundennr").toInt(), 1009);
        QCOMPARE(numbers.value("NummernkreisKonfig/NextAuftragsnr").toInt(), 5011);
        // db-check prints the path it opened and the record counts: 8 customers and 10 orders in
        // the demo data.
        const TCliRun check = RunCli({"db-check"});
        QCOMPARE(check.status, 0);
        QCOMPARE(check.out,
                 QString("DabaZugriffStr: %1MELVORIS3.FDB\nKunden: 8\nAuftraege: 10\n").arg(folder));
    }

    void syntheticFillsGivenNumbers()
    {
        TempHome home;
        const TCliRun created = RunCli({"init-db", "--company", "2", "--synthetic", "300", "900"});
        QCOMPARE(created.status, 0);
        const QString path = home.dataRoot() + "M2/MELVORIS3.FDB";
        QVERIFY(QFileInfo(path).isFile());
        // With no user settings db-check looks for company 1, so the company 2 database made above
        // is not found and the status is 1.
        const TCliRun check = RunCli({"db-check"});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains("Fehler:  Datenbank nicht gefunden!"), qPrintable(check.err));
        // Naming company 2 in the user's MELVORIS.INI points db-check at M2, where the 300
        // customers and 900 orders asked for are found.
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "[Mandant]\nNummer=2\n");
        const TCliRun second = RunCli({"db-check"});
        // Only the end is compared, because the first line carries the path of the temporary home.
        QVERIFY2(second.out.endsWith("Kunden: 300\nAuftraege: 900\n"), qPrintable(second.out + second.err));
    }

    void wrongArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"init-db", "--gross"};
        // Company 2 is accepted above; 256 must be refused.
        QTest::newRow("company out of range") << QStringList{"init-db", "--company", "256"};
        QTest::newRow("synthetic without orders") << QStringList{"init-db", "--synthetic", "10"};
        QTest::newRow("demo and synthetic") << QStringList{"init-db", "--demo", "--synthetic", "1", "1"};
        QTest::newRow("db-check with argument") << QStringList{"db-check", "x"};
    }

    void wrongArgumentsAreRefused()
    {
        QFETCH(QStringList, args);
        TempHome home;
        const TCliRun run = RunCli(args);
        // Every malformed call returns 2 and prints the usage text first, before any work is done.
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.startsWith("Aufruf:"));
    }
};

TARVIX_TEST_MAIN(InitDbTest)
#include "tst_initdb.moc"
