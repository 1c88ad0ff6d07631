// A database in a folder whose name has letters outside ASCII, under a locale whose codeset is not
// UTF-8: the shop's folders are named by people, the locale by whoever set up the machine.
#include "CliRun.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

class NonAsciiPathTest : public QObject {
    Q_OBJECT

private slots:
    void initDbAndDbCheck_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("LC_ALL=C") << "C";
        QTest::newRow("locale that is not installed") << "xx_YY.ISO-8859-1";
    }

    void initDbAndDbCheck()
    {
        QFETCH(QString, locale);
        TempHome home;
        QProcessEnvironment env;
        env.insert("LC_ALL", locale);
        const QString folder = home.path() + "/Größe Straße/";
        const TCliRun created = RunCli({"init-db", "--path", folder + "MELVORIS3.FDB", "--demo"}, env);
        QVERIFY2(created.status == 0, qPrintable(created.err));
        QVERIFY(QFileInfo(folder + "MELVORIS3.FDB").isFile());
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Datenpfad]\nName=%1\n").arg(folder).toUtf8());
        const TCliRun check = RunCli({"db-check"}, env);
        QVERIFY2(check.status == 0, qPrintable(check.err));
        QCOMPARE(check.out,
                 QString("DabaZugriffStr: %1MELVORIS3.FDB\nKunden: 8\nAuftraege: 10\n").arg(folder));
    }
};

TARVIX_TEST_MAIN(NonAsciiPathTest)
#include "tst_nonasciipath.moc"
