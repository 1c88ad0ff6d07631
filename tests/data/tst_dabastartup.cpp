// The database part of the start-up: the driver test, the database test and the connection, with
// the settings read from the main INI as the program reads them.
#include "TestDatabase.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "data/DabaCheck.h"
#include "data/DabaInstaller.h"
#include "platform/AppError.h"
#include "platform/dataset/FirebirdClient.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QUuid>

// Each test runs in a fresh TempHome made by init and dropped by cleanup; files that must sit in
// the program folder lie outside that home, so they are tracked in m_programFiles and deleted one
// by one in cleanup.
class DabaStartupTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    // Full paths of the files ProgramFile wrote into AppPath, removed in cleanup.
    QStringList m_programFiles;

    // A file in the program folder, removed again after the test.
    QString ProgramFile()
    {
        // A fresh UUID in the name keeps two runs or two rows from meeting the same file; only the
        // bare name is returned, because the driver test writes it into the INI as it stands and
        // expects it to be found in the program folder.
        const QString name = QStringLiteral("treiber-%1.dat").arg(QUuid::createUuid().toString(QUuid::Id128));
        TempHome::writeFile(AppEnvironment().AppPath() + name, "x");
        m_programFiles.append(AppEnvironment().AppPath() + name);
        return name;
    }

    void WriteMainINI(const QByteArray &text)
    {
        // The main INI is written into the temporary home's user folder, so each test reads only
        // the settings it wrote.
        TempHome::writeFile(m_home->userFolder() + "MELVORIS.INI", text);
    }

    // The database where the program looks for company n.
    QString DefaultDatabase(uint8_t mandant)
    {
        // The folders are set up first and the path is read after that; Get_Datenbankname takes no
        // company, so companies differ only in the folder part of the path.
        TStartup::PrepareFolders();
        return AppEnvironment().Get_Datenbankpfad(mandant) + TAppEnvironment::Get_Datenbankname();
    }

private slots:
    void init() { m_home = std::make_unique<TempHome>(); }

    // Program files go first and the home is dropped last.
    void cleanup()
    {
        for (const QString &file : std::as_const(m_programFiles))
            QFile::remove(file);
        m_programFiles.clear();
        m_home.reset();
    }

    void driverTest_data()
    {
        // Example: {"+", "-"} writes File1=treiber-<uuid>.dat, which exists, and
        // File2=fehlt-1.dll, which does not, and expects the driver test to fail.
        QTest::addColumn<QStringList>("files"); // "+" a file that exists, "-" one that does not
        QTest::addColumn<bool>("ok");
        QTest::newRow("no list: Qt driver and client library") << QStringList{} << true;
        QTest::newRow("one listed file that exists, no second key") << QStringList{"+"} << true;
        QTest::newRow("listed file missing") << QStringList{"-"} << false;
        QTest::newRow("second listed file missing") << QStringList{"+", "-"} << false;
    }

    void driverTest()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, ok);
        QByteArray ini = "[DabaSettings]\n";
        for (qsizetype i = 0; i < files.size(); ++i) {
            // The missing file is named by its index, so in the row "second listed file missing"
            // the second key names fehlt-1.dll.
            const QString name = files[i] == "+" ? ProgramFile() : QStringLiteral("fehlt-%1.dll").arg(i);
            // Keys count from 1 while the loop counts from 0, so i = 0 becomes File1.
            ini += QStringLiteral("File%1=%2\n").arg(i + 1).arg(name).toUtf8();
        }
        WriteMainINI(ini);
        QCOMPARE(Check_DabaTreiber(), ok);
    }

    void clientLibraryMustLoad_data()
    {
        // With no file in the folder, Load must find the library elsewhere: the "system library"
        // row expects true for a bare name.
        QTest::addColumn<QByteArray>("content"); // of a file of that name in the folder; empty: no file
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("ok");
        QTest::newRow("system library") << QByteArray() << "libfbclient.so.2" << true;
        QTest::newRow("no such library") << QByteArray() << "libfbclient-fehlt.so.9" << false;
        QTest::newRow("damaged copy in the folder") << QByteArray("kein ELF") << "libfbclient.so.2" << false;
    }

    void clientLibraryMustLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, library);
        QFETCH(bool, ok);
        const QString folder = m_home->path() + "/programm/";
        if (!content.isEmpty())
            TempHome::writeFile(folder + library, content);
        // The same name loads from the system when no file exists, yet the damaged copy gives
        // false, so a copy in the folder is not passed over for the system library.
        QCOMPARE(TFirebirdClient::Load(folder, library), ok);
    }

    // A server gets a first attach with a timeout and the wait notice; a local file neither.
    void serverAccess_data()
    {
        QTest::addColumn<QString>("zugriff");
        QTest::addColumn<bool>("server");
        // A colon alone does not make a server: the second row has one inside a folder name and is
        // still local, while the server rows have a host, an optional /port, a colon, then the
        // path.
        QTest::newRow("local path") << "/daten/MELVORIS3.FDB" << false;
        QTest::newRow("local path with a colon") << "/daten/Filiale:Nord/MELVORIS3.FDB" << false;
        QTest::newRow("server with port") << "srv/3050:/daten/MELVORIS3.FDB" << true;
        QTest::newRow("server without port") << "srv:/daten/MELVORIS3.FDB" << true;
        QTest::newRow("server by address") << "192.168.1.5/35353:/daten/MELVORIS3.FDB" << true;
    }

    void serverAccess()
    {
        QFETCH(QString, zugriff);
        QFETCH(bool, server);
        QCOMPARE(TFirebirdClient::IsServerAccess(zugriff), server);
    }

    void databaseTest_data()
    {
        // The two placeholders become real paths in the temporary home inside databaseTest; every
        // other value is used as written.
        QTest::addColumn<QString>("zugriff"); // "FILE": an existing file, "FOLDER": a folder
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("ok");
        QTest::newRow("existing file") << "FILE"
                                       << ""
                                       << "" << true;
        QTest::newRow("missing file") << "/nirgends/MELVORIS3.FDB"
                                      << ""
                                      << "" << false;
        QTest::newRow("folder") << "FOLDER"
                                << ""
                                << "" << false;
        QTest::newRow("relative path") << "TARVIX/M1/MELVORIS3.FDB"
                                       << ""
                                       << "" << false;
        // A server access passes without any file behind it, so the check does not look at the
        // disk for it.
        QTest::newRow("server with port") << "srv/3050:/daten/MELVORIS3.FDB"
                                          << "srv"
                                          << "3050" << true;
        // The port getter reports 35353 for an empty port: the test passes although the access
        // string names the local file.
        QTest::newRow("server without stored port") << "/nirgends/MELVORIS3.FDB"
                                                    << "srv"
                                                    << "" << true;
    }

    void databaseTest()
    {
        QFETCH(QString, zugriff);
        QFETCH(QString, server);
        QFETCH(QString, port);
        QFETCH(bool, ok);
        if (zugriff == "FILE") {
            zugriff = m_home->path() + "/MELVORIS3.FDB";
            TempHome::writeFile(zugriff, "x");
        } else if (zugriff == "FOLDER") {
            // The home folder exists, but as a folder it does not count as a database.
            zugriff = m_home->path();
        }
        // The server name and port are set before each check; the local rows store empty strings
        // in both.
        AppEnvironment().Set_DabaServerName(server);
        AppEnvironment().Set_DabaServerPort(port);
        QCOMPARE(Check_DabaExists(zugriff), ok);
    }

    // Company 3 is chosen in the INI and its database is created at the default path, so StartUp
    // must run both tests, connect to that file and open both queries; Disconnect then closes the
    // queries along with the connection.
    void startUpConnectsAndOpensBothQueries()
    {
        WriteMainINI("[Mandant]\nNummer=3\n");
        TDabaInstaller::CreateDatabase(DefaultDatabase(3));
        TDaba daba;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(3));
        QVERIFY(startup.DabaTreiberOk);
        QVERIFY(startup.DabaExistsOk);
        QVERIFY(daba.daba_connect.Connected());
        // With no server configured, the connection uses the local default path for company 3.
        QCOMPARE(daba.daba_connect.DatabaseName(), DefaultDatabase(3));
        QVERIFY(daba.kunden_query.Active());
        QVERIFY(daba.auftrag_query.Active());
        daba.Disconnect();
        QVERIFY(!daba.kunden_query.Active());
        QVERIFY(!daba.daba_connect.Connected());
    }

    void startUpStopsAtFailedTest_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("treiberOk");
        // An empty INI lists no driver files, so the driver test passes, but no database was
        // created; with a missing driver file the database test is not reported as passed either,
        // and in both rows nothing is connected or opened.
        QTest::newRow("no database") << QByteArray() << true;
        QTest::newRow("driver file missing") << QByteArray("[DabaSettings]\nFile1=fehlt.dll\n") << false;
    }

    void startUpStopsAtFailedTest()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, treiberOk);
        WriteMainINI(ini);
        // PrepareFolders returns the company number that StartUp then uses for its access string.
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
        QCOMPARE(startup.DabaTreiberOk, treiberOk);
        QVERIFY(!startup.DabaExistsOk);
        QVERIFY(!daba.daba_connect.Connected());
        QVERIFY(!daba.kunden_query.Active());
    }

    void serverNameWithoutPortTriesTheLocalFile()
    {
        // The database test passes for a configured server; without a stored port the access string
        // is the local path, and the connection reports that the file is not there.
        WriteMainINI("[DabaServer]\nName=srv\n");
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        // StartUp raises DatabaseError here instead of returning a result with a failed test.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, daba.StartUp(TStartup::DabaZugang(mandant)));
        QCOMPARE(daba.daba_connect.DatabaseName(), DefaultDatabase(mandant));
        QVERIFY(!daba.kunden_query.Active());
        // The failed connection does not create the missing file.
        QVERIFY(!QFileInfo::exists(DefaultDatabase(mandant)));
    }

    void damagedDatabaseRaisesClientError()
    {
        // 4096 bytes of 'x' at company 1's default path make the file exist, so only the
        // connection itself can fail.
        TempHome::writeFile(DefaultDatabase(1), QByteArray(4096, 'x'));
        TDaba daba;
        try {
            daba.StartUp(TStartup::DabaZugang(1));
            // QFAIL ends the test if StartUp returns normally.
            QFAIL("a damaged file was opened");
        } catch (const DatabaseError &error) {
            // On failure the message text is printed, so a different error shows what went wrong.
            QVERIFY2(error.text().startsWith("Verbindung zur Datenbank"), qPrintable(error.text()));
        }
        // After the failure the customer query is closed.
        QVERIFY(!daba.kunden_query.Active());
    }
};

TARVIX_TEST_MAIN(DabaStartupTest)
#include "tst_dabastartup.moc"
