// The data module through a Firebird server: a private server on the loopback address, reached by
// the access string host/port:path, as a shop with a server configures it; two counters on it never
// overwrite each other's saved changes.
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
#include <QProcess>
#include <QSqlQuery>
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

const QString kGeaendert =
    QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.");

TDataset &query(TDaba &daba, const QString &table)
{
    return table == "KUNDENTAB" ? daba.kunden_query : daba.auftrag_query;
}

// Begins an edit, as typing into a control does, and sets a column.
void type(TDaba &daba, const QString &table, const QString &column, const QVariant &value)
{
    TDataset &rows = query(daba, table);
    if (rows.State() == TDatasetState::Browse)
        rows.Edit();
    rows.FieldByName(column).SetValue(value);
}

// The first value of the first row, as a third counter reads it through the server.
QVariant committed(const QString &zugriff, const QString &sql)
{
    TConnection connection;
    TDaba::ConfigureConnection(connection);
    connection.SetDatabaseName(zugriff);
    connection.Connect();
    QSqlQuery select = connection.Select(sql, [](const QString &) { return QVariant(); });
    return select.next() ? select.value(0) : QVariant();
}

// Whether the database holds the value in the column of the table's one row.
bool isStored(const QString &zugriff, const QString &table, const QString &column, const QVariant &value)
{
    const QVariant stored = committed(zugriff, QStringLiteral("SELECT %1 FROM %2").arg(column, table));
    const bool same =
        stored.isNull() == value.isNull() && (stored.isNull() || stored.toString() == value.toString());
    if (!same)
        qWarning() << column << "holds" << stored << "instead of" << value;
    return same;
}

void save(TDaba &daba, const QString &table)
{
    query(daba, table).Post();
    daba.daba_connect.Commit();
}

// Generous: the connection must give up, not hang for minutes; how fast it is, is not the point.
const qint64 kGivesUpWithin = 40000;

} // namespace

class DabaServerTest : public QObject {
    Q_OBJECT

private:
    TFirebirdTestServer m_server;

    // Customer 1002 with order 7 (SPH rechts -0,50), open on two counters.
    void openOnTwoCounters(const TTestDatabase &db, TDaba &a, TDaba &b)
    {
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME, ORT, TELPRIVAT) VALUES (1002, 'Weiß', 'Köln', '0221 1')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR, SPHR, BEMERKUNG) VALUES (7, 1002, -0.5, 'alt')"});
        a.Connect(m_server.Zugriff(db.Path()));
        b.Connect(m_server.Zugriff(db.Path()));
    }
    // Takes connections (the system completes them) and never answers.
    QTcpServer m_silent;

    // The counters end their work; the engine's full validation of the database then finds nothing.
    void verifyIntact(const TTestDatabase &db, std::initializer_list<TDaba *> counters)
    {
        for (TDaba *counter : counters)
            counter->Disconnect();
        QProcess gfix;
        gfix.start(QStringLiteral("gfix"),
                   {"-v", "-full", "-user", "SYSDBA", "-password", "plumbicos", m_server.Zugriff(db.Path())});
        QVERIFY(gfix.waitForFinished(60000));
        const QByteArray said = gfix.readAllStandardOutput() + gfix.readAllStandardError();
        QVERIFY2(gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0 &&
                     said.trimmed().isEmpty(),
                 said.constData());
    }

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

    // Two counters change different columns of one row: both changes are stored, whatever the second
    // counter's transaction saw, and its row then shows both.
    void differentColumnsMerge_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columnA");
        QTest::addColumn<QVariant>("valueA");
        QTest::addColumn<QString>("columnB");
        QTest::addColumn<QVariant>("valueB");
        QTest::newRow("customer: telephone and town")
            << "KUNDENTAB"
            << "TELPRIVAT" << QVariant("0221 2") << "ORT" << QVariant("Bonn");
        QTest::newRow("order: SPH rechts survives a remark")
            << "AUFTRAGTAB"
            << "SPHR" << QVariant(-1.75) << "BEMERKUNG" << QVariant("neu");
        QTest::newRow("order: a cleared value survives") << "AUFTRAGTAB"
                                                         << "SPHR" << QVariant() << "ADDR" << QVariant(2.0);
    }

    void differentColumnsMerge()
    {
        QFETCH(QString, table);
        QFETCH(QString, columnA);
        QFETCH(QVariant, valueA);
        QFETCH(QString, columnB);
        QFETCH(QVariant, valueB);
        TTestDatabase db;
        TDaba a;
        TDaba b;
        openOnTwoCounters(db, a, b);
        type(b, table, columnB, valueB);
        type(a, table, columnA, valueA);
        save(a, table);
        // B opens another window meanwhile, whose edit begins a fresh transaction.
        b.daba_connect.Commit();
        save(b, table);
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, columnA, valueA));
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, columnB, valueB));
        QCOMPARE(query(b, table).FieldByName(columnA).Value(), query(a, table).FieldByName(columnA).Value());
        QCOMPARE(query(b, table).State(), TDatasetState::Browse);
        verifyIntact(db, {&a, &b});
    }

    // Both counters change the same column: the second save writes nothing and names the field with
    // what was typed; the row shows the stored value and keeps the second counter's other change
    // pending, which the next save stores.
    void sameColumnIsRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("valueA");
        QTest::addColumn<QVariant>("valueB");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QVariant>("otherValue");
        QTest::newRow("customer: telephone") << "KUNDENTAB"
                                             << "TELPRIVAT" << QVariant("0221 2") << QVariant("0221 3")
                                             << "Telefon privat (Ihre Eingabe: 0221 3)"
                                             << "ORT" << QVariant("Bonn");
        QTest::newRow("order: SPH rechts")
            << "AUFTRAGTAB"
            << "SPHR" << QVariant(-1.75) << QVariant(-0.25) << "SPH rechts (Ihre Eingabe: -0,25)"
            << "BEMERKUNG" << QVariant("neu");
    }

    void sameColumnIsRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, valueA);
        QFETCH(QVariant, valueB);
        QFETCH(QString, named);
        QFETCH(QString, other);
        QFETCH(QVariant, otherValue);
        TTestDatabase db;
        TDaba a;
        TDaba b;
        openOnTwoCounters(db, a, b);
        const QVariant otherBefore =
            committed(m_server.Zugriff(db.Path()), QStringLiteral("SELECT %1 FROM %2").arg(other, table));
        type(b, table, column, valueB);
        type(b, table, other, otherValue);
        type(a, table, column, valueA);
        save(a, table);
        try {
            save(b, table);
            QFAIL("the other counter's change was overwritten");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.text().startsWith(kGeaendert + "\n\nDort geändert: " + named + "."),
                     qPrintable(error.text()));
            QVERIFY2(error.text().contains("Ihre übrigen Änderungen"), qPrintable(error.text()));
        }
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, column, valueA));
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, other, otherBefore));
        TDataset &rows = query(b, table);
        QCOMPARE(rows.State(), TDatasetState::Edit);
        QVERIFY(rows.Modified());
        QCOMPARE(rows.FieldByName(column).Value(), rows.FieldByName(column).Coerce(valueA));
        QCOMPARE(rows.FieldByName(other).Value(), otherValue);
        save(b, table);
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, column, valueA));
        QVERIFY(isStored(m_server.Zugriff(db.Path()), table, other, otherValue));
        verifyIntact(db, {&a, &b});
    }

    // A row that another counter deleted meanwhile: nothing is written, and the row keeps what was
    // typed.
    void deletedRowIsReported()
    {
        TTestDatabase db;
        TDaba a;
        TDaba b;
        openOnTwoCounters(db, a, b);
        type(b, "AUFTRAGTAB", "SPHR", -1.0);
        a.auftrag_query.Delete();
        a.daba_connect.Commit();
        try {
            save(b, "AUFTRAGTAB");
            QFAIL("the post of a deleted row passed for done");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.text().startsWith(kGeaendert + "\n\nDer Datensatz wurde dort gelöscht"),
                     qPrintable(error.text()));
        }
        QCOMPARE(committed(m_server.Zugriff(db.Path()), "SELECT COUNT(*) FROM AUFTRAGTAB").toInt(), 0);
        QCOMPARE(b.auftrag_query.State(), TDatasetState::Edit);
        QCOMPARE(b.auftrag_querySPHR->AsFloat(), -1.0);
        verifyIntact(db, {&a, &b});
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

    // A restart of the server between two saves: the save after it is refused with a German text,
    // the typed values stay pending, and the repeated save stores them at the same customer and order.
    void reconnectsAfterServerRestart()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Adler')",
                 "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2, 'Berg')",
                 "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (3, 'Cramer')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART) VALUES (10, 2, 'Lesebrille')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART) VALUES (11, 2, 'Fernbrille')"});
        TDaba daba;
        daba.Connect(m_server.Zugriff(db.Path()));
        QVERIFY(daba.kunden_query.Locate({"KNR"}, {2}));
        QVERIFY(daba.auftrag_query.Locate({"ANR"}, {11}));
        daba.kunden_query.Edit();
        daba.kunden_queryORT->SetValue("Bonn");
        daba.kunden_query.Post();
        daba.daba_connect.Commit();

        daba.kunden_query.Edit();
        daba.kunden_queryORT->SetValue("Köln");
        daba.auftrag_query.Edit();
        daba.auftrag_queryBRILLENART->SetValue("Gleitsichtbrille");
        QVERIFY2(m_server.Restart(), qPrintable(m_server.ErrorText()));
        try {
            daba.kunden_query.Post();
            QFAIL("posted through a connection the server has closed");
        } catch (const ConnectionLostError &error) {
            QVERIFY2(error.text().startsWith("Die Verbindung zum Datenbankserver ist abgebrochen."),
                     qPrintable(error.text()));
        }
        QCOMPARE(daba.kunden_query.State(), TDatasetState::Edit);
        QCOMPARE(daba.kunden_queryORT->AsString(), QString("Köln"));

        daba.kunden_query.Post();
        daba.daba_connect.Commit();
        QCOMPARE(daba.kunden_queryKNR->AsInteger(), 2);
        QCOMPARE(daba.auftrag_query.State(), TDatasetState::Edit);
        QCOMPARE(daba.auftrag_queryANR->AsInteger(), 11);
        daba.auftrag_query.Post();
        daba.daba_connect.Commit();

        TDaba reader;
        reader.Connect(m_server.Zugriff(db.Path()));
        QVERIFY(reader.kunden_query.Locate({"KNR"}, {2}));
        QCOMPARE(reader.kunden_queryORT->AsString(), QString("Köln"));
        QVERIFY(reader.auftrag_query.Locate({"ANR"}, {11}));
        QCOMPARE(reader.auftrag_queryBRILLENART->AsString(), QString("Gleitsichtbrille"));
        verifyIntact(db, {&daba, &reader});
    }

    // A new customer typed before the restart stays in insert state and is stored by the repeated
    // save, the rows read again around it.
    void newCustomerSurvivesRestart()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Adler')"});
        TDaba daba;
        daba.Connect(m_server.Zugriff(db.Path()));
        daba.kunden_query.Insert();
        daba.kunden_queryKNR->SetValue(2);
        daba.kunden_queryNAME->SetValue("Zander");
        QVERIFY2(m_server.Restart(), qPrintable(m_server.ErrorText()));
        QVERIFY_THROWS_EXCEPTION(ConnectionLostError, daba.kunden_query.Post());
        QCOMPARE(daba.kunden_query.State(), TDatasetState::Insert);
        daba.kunden_query.Post();
        daba.daba_connect.Commit();
        QCOMPARE(daba.kunden_query.RecordCount(), 2);
        QCOMPARE(daba.kunden_queryNAME->AsString(), QString("Zander"));

        TDaba reader;
        reader.Connect(m_server.Zugriff(db.Path()));
        QVERIFY(reader.kunden_query.Locate({"KNR"}, {2}));
        QCOMPARE(reader.kunden_queryNAME->AsString(), QString("Zander"));
    }

    // A stopped server process answers nothing: the save returns within the limit with a German text,
    // a step while it still sleeps says so too, and once it runs again the repeated save stores what
    // was typed.
    void frozenServerIsCutOff()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Adler')"});
        TDaba daba;
        daba.Connect(m_server.Zugriff(db.Path()));
        daba.kunden_query.Edit();
        daba.kunden_queryORT->SetValue("Ulm");
        m_server.Freeze();
        const auto refusedInTime = [&daba](const QString &text) {
            QElapsedTimer waited;
            waited.start();
            try {
                daba.kunden_query.Post();
                QFAIL("posted to a server that answers nothing");
            } catch (const ConnectionLostError &error) {
                QVERIFY2(error.text().contains(text), qPrintable(error.text()));
            }
            QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
        };
        refusedInTime("Der Datenbankserver hat 12 Sekunden lang nicht geantwortet");
        refusedInTime("Die Verbindung zum Datenbankserver ist unterbrochen.");
        m_server.Thaw();
        QCOMPARE(daba.kunden_query.State(), TDatasetState::Edit);
        daba.kunden_query.Post();
        daba.daba_connect.Commit();

        TDaba reader;
        reader.Connect(m_server.Zugriff(db.Path()));
        QCOMPARE(reader.kunden_queryORT->AsString(), QString("Ulm"));
    }
};

TARVIX_TEST_MAIN(DabaServerTest)
#include "tst_dabaserver.moc"
