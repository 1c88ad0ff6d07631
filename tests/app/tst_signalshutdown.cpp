// SIGTERM and SIGINT end the program through its normal shutdown, also while it is connected to
// its database: the database client must not take the signals for itself.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/SignalShutdown.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/CliRun.h"
#include "data/Daba.h"
#include "data/EingabeJournal.h"
#include "data/TestDatabase.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/MessageBox.h"
#include "platform/TerminationSignals.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <csignal>

namespace {

// Whether the process has the file open, as it has its database once connected.
bool holdsOpen(qint64 pid, const QString &path)
{
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.begin(), entries.end(), [&](const QString &entry) {
        return QFile::symLinkTarget(folder + QLatin1Char('/') + entry) == path;
    });
}

// Sends the signal and waits for the program's end; says how it ended: its status, or what went wrong.
QString endAfterSignal(QProcess &program, int signalNumber)
{
    ::kill(pid_t(program.processId()), signalNumber);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return QStringLiteral("runs on after the signal");
    }
    if (program.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed");
    return QString::number(program.exitCode());
}

} // namespace

class SignalShutdownTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTerminationSignals> m_termination;
    int m_status = -1;

    // The customer "Alt" with order 1, the database as the company's database of a fresh home.
    static void PrepareShop(const TempHome &home, const TTestDatabase &db)
    {
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Alt')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (1, 1)"});
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Datenpfad]\nName=%1\n").arg(db.Folder()).toUtf8());
    }

private slots:
    // As the program does, before anything attaches to a database.
    void initTestCase()
    {
        m_termination =
            std::make_unique<TTerminationSignals>([this] { m_status = ShutDownOnSignal(Forms().FRM_Main); });
    }

    // The signal leaves the boxes switched off for the rest of the process; each case starts with them on.
    void cleanup() { MessageBox::SetUnattended(false); }

    void programEndsNormally_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void programEndsNormally()
    {
        QFETCH(int, signalNumber);
        TempHome home;
        TTestDatabase db;
        PrepareShop(home, db);
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(BuildProgram("src/tarvix"), {});
        QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(program.processId(), db.Path()), 60000);
        QCOMPARE(endAfterSignal(program, signalNumber), QString("0"));
        // The shutdown ran (it writes the window's place) and the database opens again.
        QVERIFY(TempHome::readFile(home.userFolder() + "MELVORIS.INI").contains("[Settings]"));
        QCOMPARE(db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 1").toString(), QString("Alt"));
    }

    // The start-up reports a server that does not answer in an error box, before the main window
    // exists; the signal, sent while the program waits for the server, ends it from that box.
    void signalDuringTheStartUpsErrorBox()
    {
        TempHome home;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TempHome::writeFile(
            home.userFolder() + "MELVORIS.INI",
            QStringLiteral("[DabaServer]\nName=127.0.0.1\nPort=%1\n").arg(silent.serverPort()).toUtf8());
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(BuildProgram("src/tarvix"), {});
        QVERIFY(silent.waitForNewConnection(60000));
        QCOMPARE(endAfterSignal(program, SIGTERM), QString("0"));
    }

    void pendingChangesAreCommitted_data()
    {
        QTest::addColumn<QString>("customer"); // "edited", "new, number taken" or none
        QTest::addColumn<QString>("order");    // "new", "new, number taken", "number 1 again" or none
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("orders"); // committed afterwards
        QTest::addColumn<bool>("journal");
        QTest::newRow("edited customer") << "edited"
                                         << "" << 0 << 1 << false;
        QTest::newRow("new order") << ""
                                   << "new" << 0 << 2 << false;
        // Another workstation stored a row under the number meanwhile: the dialogs' save takes the
        // next one, as at the counter.
        QTest::newRow("new order, number taken") << ""
                                                 << "new, number taken" << 0 << 3 << false;
        QTest::newRow("new customer, number taken") << "new, number taken"
                                                    << "" << 0 << 1 << false;
        // The customer is committed, only the number range file cannot be written: it counts as saved.
        QTest::newRow("new customer, number range file unwritable") << "new, range file unwritable"
                                                                    << "" << 0 << 1 << false;
        // Order 1 exists: the order typed over an empty row under its number is refused and kept in the
        // journal, the customer is saved all the same, and the status says that not all was saved.
        QTest::newRow("order that cannot be posted") << "edited"
                                                     << "number 1 again" << 1 << 1 << true;
    }

    void pendingChangesAreCommitted()
    {
        QFETCH(QString, customer);
        QFETCH(QString, order);
        QFETCH(int, status);
        QFETCH(int, orders);
        QFETCH(bool, journal);
        TempHome home;
        TTestDatabase db;
        PrepareShop(home, db);
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        TDaba &daba = Daba();
        QVERIFY(daba.kunden_query.Active());
        if (customer == "edited") {
            daba.kunden_query.Edit();
            daba.kunden_queryNAME->SetValue("Neu");
        } else if (customer.startsWith("new")) {
            Forms().Dlg_KundenEdit->Init_NeuerKunde();
            daba.kunden_queryNAME->SetValue("Neu");
            if (customer.endsWith("taken"))
                db.Seed({QStringLiteral("INSERT INTO KUNDENTAB (KNR, NAME) VALUES (%1, 'Andere')")
                             .arg(daba.kunden_queryKNR->AsInteger())});
        }
        // A folder in the number range file's place: the file read at the start cannot be written now.
        const QString nummernkreis = db.Folder() + "MELVORIS_NUMKVERW.INI";
        if (customer.endsWith("unwritable")) {
            QFile::remove(nummernkreis);
            QVERIFY(QDir().mkpath(nummernkreis));
        }
        if (order.startsWith("new")) {
            Forms().Dlg_AuftragEdit->Start_NeuerAuftrag();
            daba.auftrag_queryBRILLENART->SetValue("Neu");
            if (order.endsWith("taken"))
                db.Seed({QStringLiteral("INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (%1, 1)")
                             .arg(daba.auftrag_queryANR->AsInteger())});
        } else if (!order.isEmpty()) {
            daba.auftrag_query.Insert();
            daba.auftrag_queryANR->SetValue(1);
            daba.auftrag_queryKNR->SetValue(1);
        }
        m_status = -1;
        std::raise(SIGTERM);
        QTRY_VERIFY(!main->isVisible());
        QCOMPARE(m_status, status);
        QVERIFY(!daba.daba_connect.Connected());
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(db.Committed("SELECT COUNT(*) FROM KUNDENTAB WHERE NAME = 'Neu'").toInt(),
                 customer.isEmpty() ? 0 : 1);
        QCOMPARE(db.Committed("SELECT COUNT(*) FROM AUFTRAGTAB").toInt(), orders);
        if (order.startsWith("new"))
            QCOMPARE(db.Committed("SELECT COUNT(*) FROM AUFTRAGTAB WHERE BRILLENART = 'Neu'").toInt(), 1);
        QCOMPARE(QFile::exists(TEingabeJournal::Dateiname(1)), journal);
    }
};

TARVIX_TEST_MAIN(SignalShutdownTest)
#include "tst_signalshutdown.moc"
