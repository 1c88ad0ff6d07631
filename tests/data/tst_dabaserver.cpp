// The data module through a Firebird server: a private server on the loopback address, reached by
// the access string host/port:path, as a shop with a server configures it.
#include "FirebirdTestServer.h"
#include "TestDatabase.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

class DabaServerTest : public QObject {
    Q_OBJECT

private:
    TFirebirdTestServer m_server;

private slots:
    void initTestCase()
    {
        if (!TFirebirdTestServer::Installed())
            QSKIP("the Firebird server (package firebird3.0-server) is not installed");
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorText()));
    }

    void cleanupTestCase() { m_server.Stop(); }

    void writesAndReadsThroughServer()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Groß')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART) VALUES (1, 1, 'Lesebrille')"});
        {
            TDaba daba;
            daba.Connect(m_server.Zugriff(db.Path()));
            QCOMPARE(daba.kunden_queryNAME->AsString(), QString("Groß"));
            QCOMPARE(daba.auftrag_queryBRILLENART->AsString(), QString("Lesebrille"));
            daba.kunden_query.Insert();
            daba.kunden_queryKNR->SetValue(2);
            daba.kunden_queryNAME->SetValue("Jäger");
            daba.kunden_query.Post();
            daba.daba_connect.Commit();
        }
        TDaba reader;
        reader.Connect(m_server.Zugriff(db.Path()));
        QCOMPARE(reader.kunden_query.RecordCount(), 2);
        QVERIFY(reader.kunden_query.Locate({"NAME"}, {"Jäger"}));
    }

    void startUpUsesServerFromMainINI()
    {
        TempHome home;
        TTestDatabase db;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[DabaServer]\nName=localhost\nPort=%1\n[Datenpfad]\nName=%2\n")
                                .arg(m_server.Port())
                                .arg(db.Folder())
                                .toUtf8());
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
        QVERIFY(startup.DabaTreiberOk && startup.DabaExistsOk);
        QCOMPARE(daba.daba_connect.DatabaseName(), m_server.Zugriff(db.Path()));
        QVERIFY(daba.kunden_query.Active());
    }

    void refusedLoginIsReported_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("missingFile");
        QTest::newRow("wrong password") << "falsch" << false;
        QTest::newRow("no such database") << "plumbicos" << true;
    }

    void refusedLoginIsReported()
    {
        QFETCH(QString, password);
        QFETCH(bool, missingFile);
        TTestDatabase db;
        TConnection connection;
        TDaba::ConfigureConnection(connection);
        connection.SetPassword(password);
        connection.SetDatabaseName(m_server.Zugriff(missingFile ? db.Folder() + "fehlt.fdb" : db.Path()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, connection.Connect());
        QVERIFY(!connection.Connected());
    }
};

TARVIX_TEST_MAIN(DabaServerTest)
#include "tst_dabaserver.moc"
