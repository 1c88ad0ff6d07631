// tarvix-cli find-customer on a seeded company database, run as a support person runs it.
#include "KundenSucheFaelle.h"
#include "data/CliRun.h"
#include "data/TestDatabase.h"
#include "support/TestSupport.h"

#include <memory>

class FindCustomerTest : public QObject {
    Q_OBJECT

private slots:
    // The seeded database becomes the current company's, where the program finds it.
    void initTestCase()
    {
        TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS();
        m_home = std::make_unique<TempHome>();
        const TTestDatabase db;
        db.Seed(kKunden);
        QVERIFY(db.CopyInto(m_home->dataRoot() + "M1/"));
    }

    void cleanupTestCase() { m_home.reset(); }

    void answersLikeTheSearchWindow_data() { addKundenSucheFaelle(); }

    void answersLikeTheSearchWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, ort);
        QFETCH(QString, erwartet);
        const TCliRun run = RunCli({"find-customer", "--name", name, "--first-name", vorname, "--town", ort});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, erwartet + '\n');
        QCOMPARE(run.err, QString());
    }

    // Options left out count as empty boxes.
    void missingOptionsAreEmpty()
    {
        const TCliRun town = RunCli({"find-customer", "--town", "Ham"});
        QCOMPARE(town.out, QString("full 1002\n"));
        const TCliRun none = RunCli({"find-customer"});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.out, QString("none\n"));
    }

    // Without the company's database there is no answer at all, only the error and status 1.
    void withoutDatabaseFails()
    {
        const TempHome empty;
        const TCliRun run = RunCli({"find-customer", "--name", "Weber"});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QString("Fehler:  Keine Verbindung zur Datenbank!\n"));
    }

    void wrongArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"find-customer", "--street", "Weg"};
        QTest::newRow("option without text") << QStringList{"find-customer", "--name"};
    }

    void wrongArgumentsAreRefused()
    {
        QFETCH(QStringList, args);
        const TCliRun run = RunCli(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith("Aufruf: tarvix-cli find-customer"), qPrintable(run.err));
    }

private:
    std::unique_ptr<TempHome> m_home;
};

TARVIX_TEST_MAIN(FindCustomerTest)
#include "tst_findcustomer.moc"
