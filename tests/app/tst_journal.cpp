// The recovery journal: a program process killed with typed changes pending, or ended by a signal
// whose save fails, leaves them behind; the next start offers them and stores exactly what was typed.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/SignalShutdown.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/Daba.h"
#include "data/EingabeJournal.h"
#include "data/FirebirdTestServer.h"
#include "data/TestDatabase.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "platform/TerminationSignals.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <cstdio>

namespace {

const QString kRolle = QStringLiteral("--kassenplatz");

QWidget *inForm(QWidget *form, const char *name)
{
    return FindWidget<QWidget>(form, QString::fromLatin1(name));
}

void klicken(QWidget *form, const char *button)
{
    QTest::mouseClick(FindWidget<FlatButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

bool zeigen(QWidget *form)
{
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

// Types as at the counter: the field takes the text when the focus leaves it for another field.
// A window of a process started by a test is not always made active on the offscreen platform, so
// the focus change is sent as the window system sends it.
void tippen(QWidget *form, const char *feld, const QString &text)
{
    zeigen(form);
    auto *edit = qobject_cast<QLineEdit *>(inForm(form, feld));
    edit->setFocus();
    edit->selectAll();
    // Letter by letter as the keyboard sends them, umlauts too.
    for (const QChar zeichen : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
    }
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &weg);
}

// What the counter of each case types, in a program process of its own.
bool eingeben(const QString &fall)
{
    TDlg_KundenEdit *kunde = Forms().Dlg_KundenEdit;
    TDlg_AuftragEdit *auftrag = Forms().Dlg_AuftragEdit;
    if (fall == "neuer Kunde") {
        klicken(Forms().FRM_Main, "BTN_NeuerKunde");
        if (!zeigen(kunde))
            return false;
        tippen(kunde, "DBED_Name", "Neumann");
        tippen(kunde, "DBED_Ort", QString::fromUtf8("Köln"));
        return true;
    }
    if (!zeigen(kunde))
        return false;
    if (fall == "neuer Auftrag") {
        klicken(kunde, "BTN_NeuerAuftrag");
        if (!zeigen(auftrag))
            return false;
        tippen(auftrag, "DBED_SPHR", "-1,25");
        tippen(auftrag, "DBED_GlasfarbeR", "grau");
        return true;
    }
    tippen(kunde, "DBED_Ort", "Bonn");
    if (!zeigen(auftrag))
        return false;
    tippen(auftrag, "DBED_SPHR", "-1,75");
    tippen(auftrag, "DBED_SPHL", "-2,5");
    return true;
}

// The program's start as main() does it, the typing, then "bereit" and the event loop until the end.
int kassenplatz(const QString &fall)
{
    TTerminationSignals signale([] {
        EndWithin(9);
        ShutDownOnSignal(Forms().FRM_Main);
    });
    MessageBox::Recorder boxes;
    TAppObjects objects;
    Forms().FRM_Main->show();
    QTest::qWait(100);
    std::puts(eingeben(fall) ? "bereit" : "fehlgeschlagen");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class JournalTest : public QObject {
    Q_OBJECT

private:
    // Customer 1 "Alt" in Hamm with order 1; the database as the company's database of a fresh home.
    static void Laden(const TempHome &home, const TTestDatabase &db)
    {
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME, ORT) VALUES (1, 'Alt', 'Hamm')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR, SPHR, SPHL) VALUES (1, 1, -0.5, -0.5)"});
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Datenpfad]\nName=%1\n").arg(db.Folder()).toUtf8());
    }

    // Starts the counter's process and waits until it has typed.
    static bool Starten(QProcess &program, const QString &fall)
    {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {kRolle, fall});
        QByteArray out;
        while (!out.contains('\n') && program.waitForReadyRead(60000))
            out += program.readAllStandardOutput();
        return out.startsWith("bereit");
    }

    static QString Journal() { return TEingabeJournal::Dateiname(1); }

private slots:
    void restartRestoresWhatWasTyped_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("angebot");     // what the question names
        QTest::addColumn<QStringList>("pruefen"); // statements whose committed value follows
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("kill -9, neuer Kunde") << "neuer Kunde" << SIGKILL << "neuer Kunde 2"
                                              << QStringList{"SELECT NAME FROM KUNDENTAB WHERE KNR = 2",
                                                             "SELECT ORT FROM KUNDENTAB WHERE KNR = 2"}
                                              << QStringList{"Neumann", QString::fromUtf8("Köln")};
        QTest::newRow("kill -9, Kunde und Auftrag bearbeitet")
            << "bearbeitet" << SIGKILL << "Kunde 1 und Auftrag 1 des Kunden 1"
            << QStringList{"SELECT ORT FROM KUNDENTAB WHERE KNR = 1",
                           "SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 1",
                           "SELECT SPHL FROM AUFTRAGTAB WHERE ANR = 1"}
            << QStringList{"Bonn", "-1.75", "-2.5"};
        QTest::newRow("kill -9, neuer Auftrag")
            << "neuer Auftrag" << SIGKILL << "neuer Auftrag 2 des Kunden 1"
            << QStringList{"SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 2",
                           "SELECT GLASFARBER FROM AUFTRAGTAB WHERE ANR = 2"}
            << QStringList{"-1.25", "grau"};
        // The database refuses the town: the signal stores the order, not the customer, and says so
        // by its status; the journal keeps the customer only.
        QTest::newRow("SIGTERM, Speichern scheitert")
            << "bearbeitet" << SIGTERM << "Kunde 1" << QStringList{"SELECT ORT FROM KUNDENTAB WHERE KNR = 1"}
            << QStringList{"Bonn"};
    }

    void restartRestoresWhatWasTyped()
    {
        QFETCH(QString, fall);
        QFETCH(int, signal);
        QFETCH(QString, angebot);
        QFETCH(QStringList, pruefen);
        QFETCH(QStringList, werte);
        TempHome home;
        TTestDatabase db;
        Laden(home, db);
        const bool scheitert = signal == SIGTERM;
        if (scheitert)
            db.Seed({"ALTER TABLE KUNDENTAB ADD CONSTRAINT KEIN_BONN CHECK (ORT <> 'Bonn')"});

        QProcess program;
        QVERIFY(Starten(program, fall));
        QVERIFY(QFile::exists(Journal()));
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(20000));
        if (scheitert)
            QCOMPARE(program.exitCode(), 1);
        QVERIFY(QFile::exists(Journal()));
        for (const QString &sql : pruefen)
            QVERIFY(db.Committed(sql).toString() != werte.at(pruefen.indexOf(sql)));
        if (scheitert) {
            QCOMPARE(db.Committed("SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 1").toString(), QString("-1.75"));
            db.Seed({"ALTER TABLE KUNDENTAB DROP CONSTRAINT KEIN_BONN"});
        }

        // The restart offers it; Yes shows the values pending, and the dialogs' saves store them.
        MessageBox::Recorder boxes;
        boxes.pushAnswer(true);
        TAppObjects objects;
        Forms().FRM_Main->show();
        QTRY_COMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().text.trimmed(),
                 QStringLiteral("Beim letzten Programmende wurden Eingaben nicht gespeichert: %1. "
                                "Wiederherstellen?")
                     .arg(angebot));
        TDaba &daba = Daba();
        const bool kunde = daba.kunden_query.Modified() || daba.kunden_query.State() == TDatasetState::Insert;
        if (kunde) {
            QVERIFY(Forms().Dlg_KundenEdit->isVisible());
            klicken(Forms().Dlg_KundenEdit, "BTN_KundeSpeichern");
        }
        if (daba.auftrag_query.Modified() || daba.auftrag_query.State() == TDatasetState::Insert) {
            QVERIFY(Forms().Dlg_AuftragEdit->isVisible());
            klicken(Forms().Dlg_AuftragEdit, "BTN_AuftragSpeichern");
        }
        QCOMPARE(boxes.shown.size(), 1);
        for (int i = 0; i < pruefen.size(); ++i)
            QCOMPARE(db.Committed(pruefen.at(i)).toString(), werte.at(i));
        QVERIFY(!QFile::exists(Journal()));
    }

    // The server freezes (its process stopped) while the customer's change is pending: the signal's
    // save cannot finish, and the program ends all the same within ten seconds, not with status 0,
    // the change kept in the journal.
    void frozenServerEndsWithinTenSeconds()
    {
        if (!TFirebirdTestServer::Installed())
            QSKIP("the Firebird server (package firebird3.0-server) is not installed");
        TFirebirdTestServer server;
        QVERIFY2(server.Start(), qPrintable(server.ErrorText()));
        TempHome home;
        TTestDatabase db;
        Laden(home, db);
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[DabaServer]\nName=127.0.0.1\nPort=%1\n[Datenpfad]\nName=%2\n")
                                .arg(server.Port())
                                .arg(db.Folder())
                                .toUtf8());
        QProcess program;
        QVERIFY(Starten(program, "bearbeitet"));
        ::kill(pid_t(server.ProcessId()), SIGSTOP);
        QElapsedTimer uhr;
        uhr.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool beendet = program.waitForFinished(30000);
        ::kill(pid_t(server.ProcessId()), SIGCONT);
        QVERIFY(beendet);
        QVERIFY2(uhr.elapsed() < 10000, qPrintable(QString::number(uhr.elapsed())));
        QVERIFY(program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0);
        const TJournalInhalt inhalt = TEingabeJournal::AusJson(TempHome::readFile(Journal()));
        QVERIFY(inhalt.Kunde);
        QVERIFY(std::count(inhalt.Kunde->Felder.begin(), inhalt.Kunde->Felder.end(),
                           std::pair<QString, QJsonValue>("ORT", "Bonn")) == 1);
    }

    // No discards what was left behind; after an end that saved or dropped everything, nothing is left.
    void nothingOfferedAfterACleanEnd_data()
    {
        QTest::addColumn<bool>("speichern"); // the answer to the close's question
        QTest::newRow("gespeichert") << true;
        QTest::newRow("verworfen") << false;
    }

    void nothingOfferedAfterACleanEnd()
    {
        QFETCH(bool, speichern);
        TempHome home;
        TTestDatabase db;
        Laden(home, db);
        {
            MessageBox::Recorder boxes;
            boxes.pushAnswer(speichern);
            TAppObjects objects;
            Forms().FRM_Main->show();
            QVERIFY(zeigen(Forms().Dlg_KundenEdit));
            tippen(Forms().Dlg_KundenEdit, "DBED_Ort", "Bonn");
            QVERIFY(QFile::exists(Journal()));
            Forms().FRM_Main->close();
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(!QFile::exists(Journal()));
        }
        QCOMPARE(db.Committed("SELECT ORT FROM KUNDENTAB WHERE KNR = 1").toString(),
                 speichern ? QString("Bonn") : QString("Hamm"));
        MessageBox::Recorder boxes;
        TAppObjects objects;
        Forms().FRM_Main->show();
        QTest::qWait(200);
        QVERIFY(boxes.shown.isEmpty());
    }

    void noAnswerDiscardsTheJournal()
    {
        TempHome home;
        TTestDatabase db;
        Laden(home, db);
        TJournalInhalt inhalt;
        inhalt.Kunde.emplace();
        inhalt.Kunde->Kundennummer = 1;
        inhalt.Kunde->Setzen("ORT", QStringLiteral("Bonn"));
        TempHome::writeFile(Journal(), TEingabeJournal::Json(inhalt));
        MessageBox::Recorder boxes;
        TAppObjects objects;
        Forms().FRM_Main->show();
        QTRY_COMPARE(boxes.shown.size(), 1);
        QVERIFY(!QFile::exists(Journal()));
        QVERIFY(!Daba().kunden_query.Modified());
        QCOMPARE(db.Committed("SELECT ORT FROM KUNDENTAB WHERE KNR = 1").toString(), QString("Hamm"));
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    InitTestLocale();
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == kRolle)
        return kassenplatz(args.at(2));
    JournalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
