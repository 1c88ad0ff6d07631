// The data module through a Firebird server: a private server on the loopback address, reached by
// the access string host/port:path, as a shop with a server configures it.
#include "CliRun.h"
#include "FirebirdTestServer.h"
#include "TestDatabase.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTcpServer>
#include <QTest>

namespace {

const QString kNotice = QStringLiteral("Verbinde mit dem Datenbankserver …");

// The texts of the wait notices shown while it lives: the notice is gone again before the
// connection returns, so only its appearance can be seen.
class NoticeRecorder : public QObject {
public:
    NoticeRecorder() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("WaitNotice"))
            shown.append(qobject_cast<QLabel *>(watched)->text());
        return false;
    }
};

bool noticeVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->objectName() == QLatin1String("WaitNotice") && window->isVisible();
    });
}

// A main INI that names a server on the loopback address.
void writeServerINI(const TempHome &home, int port, const QString &dataFolder = {})
{
    QString ini = QStringLiteral("[DabaServer]\nName=127.0.0.1\nPort=%1\n").arg(port);
    if (!dataFolder.isEmpty())
        ini += QStringLiteral("[Datenpfad]\nName=%1\n").arg(dataFolder);
    TempHome::writeFile(home.userFolder() + "MELVORIS.INI", ini.toUtf8());
}

// Generous: the connection must give up, not hang for minutes; how fast it is, is not the point.
const qint64 kGivesUpWithin = 40000;

} // namespace

class DabaServerTest : public QObject {
    Q_OBJECT

private:
    TFirebirdTestServer m_server;
    // Takes connections (the system completes them) and never answers.
    QTcpServer m_silent;

private slots:
    void initTestCase()
    {
        if (!TFirebirdTestServer::Installed())
            QSKIP("the Firebird server (package firebird3.0-server) is not installed");
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorText()));
        QVERIFY(m_silent.listen(QHostAddress::LocalHost));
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
        writeServerINI(home, m_server.Port(), db.Folder());
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        NoticeRecorder notices;
        const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
        QVERIFY(startup.DabaTreiberOk && startup.DabaExistsOk);
        QCOMPARE(daba.daba_connect.DatabaseName(),
                 QStringLiteral("127.0.0.1/%1:%2").arg(m_server.Port()).arg(db.Path()));
        QVERIFY(daba.kunden_query.Active());
        QCOMPARE(notices.shown, QStringList{kNotice});
        QVERIFY(!noticeVisible());
    }

    void silentServerIsGivenUp()
    {
        TempHome home;
        writeServerINI(home, m_silent.serverPort());
        const uint8_t mandant = TStartup::PrepareFolders();
        TDaba daba;
        NoticeRecorder notices;
        QElapsedTimer waited;
        waited.start();
        try {
            daba.StartUp(TStartup::DabaZugang(mandant));
            QFAIL("connected to a server that never answers");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.text().startsWith(
                         QStringLiteral("Verbindung zur Datenbank 127.0.0.1/%1:").arg(m_silent.serverPort())),
                     qPrintable(error.text()));
            QVERIFY2(error.text().contains("Der Datenbankserver hat nicht innerhalb von"),
                     qPrintable(error.text()));
        }
        QVERIFY2(waited.elapsed() < kGivesUpWithin, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!daba.kunden_query.Active());
        QCOMPARE(notices.shown, QStringList{kNotice});
        QVERIFY(!noticeVisible());
    }

    void dbCheckGivesUpOnSilentServer()
    {
        TempHome home;
        writeServerINI(home, m_silent.serverPort());
        QElapsedTimer waited;
        waited.start();
        const TCliRun check = RunCli({"db-check"});
        QVERIFY2(waited.elapsed() < kGivesUpWithin, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.startsWith(kNotice + "\nVerbindung zur Datenbank 127.0.0.1/"),
                 qPrintable(check.err));
        QVERIFY2(check.err.contains("Der Datenbankserver hat nicht innerhalb von"), qPrintable(check.err));
    }

    // Each refusal is told in German, naming the database.
    void refusedLoginIsReported_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("where"); // the server, a missing file, or a port nobody listens at
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "falsch"
                                        << "server"
                                        << "Der Datenbankserver hat Benutzername oder Passwort abgelehnt.";
        QTest::newRow("no such database")
            << "plumbicos"
            << "missing file"
            << "Die Datenbankdatei wurde nicht gefunden oder lässt sich nicht öffnen.";
        QTest::newRow("no server at the port") << "plumbicos"
                                               << "closed port"
                                               << "Der Datenbankserver ist nicht erreichbar.";
    }

    void refusedLoginIsReported()
    {
        QFETCH(QString, password);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        TTestDatabase db;
        TConnection connection;
        TDaba::ConfigureConnection(connection);
        connection.SetPassword(password);
        QString zugriff = m_server.Zugriff(where == "missing file" ? db.Folder() + "fehlt.fdb" : db.Path());
        if (where == "closed port") {
            // A free port, closed again when the server object goes.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            zugriff = QStringLiteral("127.0.0.1/%1:%2").arg(closed.serverPort()).arg(db.Path());
        }
        connection.SetDatabaseName(zugriff);
        try {
            connection.Connect();
            QFAIL("connected");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.text(),
                     QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen: %2").arg(zugriff, reason));
        }
        QVERIFY(!connection.Connected());
    }
};

TARVIX_TEST_MAIN(DabaServerTest)
#include "tst_dabaserver.moc"
