// SIGTERM and SIGINT end the program through its normal shutdown, also while it is connected to
// its database: the database client must not take the signals for itself.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/SignalShutdown.h"
#include "data/CliRun.h"
#include "data/Daba.h"
#include "data/TestDatabase.h"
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
        m_termination = std::make_unique<TTerminationSignals>([] { ShutDownOnSignal(Forms().FRM_Main); });
    }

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
        QTest::addColumn<QString>("name");    // typed into the current customer; empty: no edit
        QTest::addColumn<int>("orderNumber"); // of a new order; 0: none
        QTest::addColumn<int>("orders");      // committed afterwards
        QTest::newRow("edited customer") << "Neu" << 0 << 1;
        QTest::newRow("new order") << "" << 2 << 2;
        // Order 1 exists: the new order is refused and dropped, the customer is saved all the same.
        QTest::newRow("order that cannot be posted") << "Neu" << 1 << 1;
    }

    void pendingChangesAreCommitted()
    {
        QFETCH(QString, name);
        QFETCH(int, orderNumber);
        QFETCH(int, orders);
        TempHome home;
        TTestDatabase db;
        PrepareShop(home, db);
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        TDaba &daba = Daba();
        QVERIFY(daba.kunden_query.Active());
        if (!name.isEmpty()) {
            daba.kunden_query.Edit();
            daba.kunden_queryNAME->SetValue(name);
        }
        if (orderNumber) {
            daba.auftrag_query.Insert();
            daba.auftrag_queryANR->SetValue(orderNumber);
            daba.auftrag_queryKNR->SetValue(1);
        }
        std::raise(SIGTERM);
        QTRY_VERIFY(!main->isVisible());
        QVERIFY(!daba.daba_connect.Connected());
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 1").toString(),
                 name.isEmpty() ? QString("Alt") : name);
        QCOMPARE(db.Committed("SELECT COUNT(*) FROM AUFTRAGTAB").toInt(), orders);
    }
};

TARVIX_TEST_MAIN(SignalShutdownTest)
#include "tst_signalshutdown.moc"
