// The user name saved in "Personalisierung" is the one tarvix-cli passport issues the passport under.
#include "config/Dlg_Personalisierung.h"
#include "data/CliRun.h"
#include "data/TestDatabase.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

class TestPersonalisierungPassport : public QObject {
    Q_OBJECT

private slots:
    // Seeds customer 7 with order 42 and copies the database into the M1 data folder, then types a
    // new user name in place of Vorher, saves it, and runs the CLI passport command for that
    // order.
    void savedUserNameLeadsThePassport()
    {
        TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS();
        TempHome home;
        const TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, VORNAME, NAME) VALUES (7, 'Erika', 'Mustermann')",
                 "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (42, 7)"});
        QVERIFY(db.CopyInto(home.dataRoot() + "M1/"));
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "[Benutzer]\r\nName=Vorher\r\n");

        MessageBox::Recorder boxes;
        TDlg_Personalisierung dialog;
        dialog.show();
        auto *name = FindWidget<QLineEdit>(&dialog, "ED_Benutzername");
        // selectAll makes the typed text replace the old name instead of being appended to it.
        name->selectAll();
        QTest::keyClicks(name, "FilialeSued");
        QTest::mouseClick(FindWidget<FlatButton>(&dialog, "BTN_Speichern"), Qt::LeftButton);
        // No message box may appear on save; if any do, the failure text lists them.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(ShownTexts(boxes).join(" | ")));

        const TCliRun run = RunCli({"passport", "--order", "42"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        // The CLI prints semicolon-separated fields: the first must be the name that was just
        // saved, and the second is the order's customer as first name and surname.
        QCOMPARE(run.out.section(';', 0, 0), QStringLiteral("FilialeSued"));
        QCOMPARE(run.out.section(';', 1, 1), QStringLiteral("Erika Mustermann"));
    }
};

TARVIX_TEST_MAIN(TestPersonalisierungPassport)
#include "tst_personalisierungpassport.moc"
