/*
 * Tests how the program starts, runs and ends, each time against a fresh temporary home folder.
 * Each test first creates a TempHome and may write settings INI files or a database into it. It
 * then installs a MessageBox::Recorder and only after that constructs TAppObjects, because
 * construction already reads the files and may show message boxes. The test then checks the forms
 * reached through Forms(), the singletons' data and the boxes that were recorded. Inner scopes
 * destroy TAppObjects before a test reads what shutdown wrote, or before it starts the program a
 * second time.
 */
#include "app/AppObjects.h"
#include "app/DialogBase.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "config/Dlg_MandantEdit.h"
#include "config/INIWindowsObject.h"
#include "config/Mandant.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_KundenSuche.h"
#include "customers/Dlg_Kundenliste.h"
#include "data/Daba.h"
#include "data/DabaInstaller.h"
#include "masterlists/MasterLists.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/MessageBox.h"
#include "print/DruckvorschauKonfig.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Runs the program's event loop until the user ends it with the "Beenden" button.
void runUntilTheUserEnds(TFRM_Main *main)
{
    // The zero-delay timer fires only once QApplication::exec has started its loop, so the click
    // on BTN_Beenden happens inside the running loop, and exec returns when that loop ends.
    main->show();
    QTimer::singleShot(0, main, [main] { QTest::mouseClick(main->BTN_Beenden, Qt::LeftButton); });
    QApplication::exec();
}

// Presses a mouse button on the widget, moves the mouse by 50, 30 and lets the button go.
void drag(QWidget *widget, Qt::MouseButton button, const QPoint &from)
{
    // The fixed offset of (50, 30) is what draggingThePanelsMovesTheWindowButNotFromAButton
    // expects the window to move by.
    const QPoint to = from + QPoint(50, 30);
    QTest::mousePress(widget, button, {}, from);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, button, {}, to);
}

// Shows the main window and checks what its first activation reopened: the customer dialog and the
// customer list at their places, the order dialog not.
void verifyReopened(const QPoint &customer, const QRect &list)
{
    Forms().FRM_Main->show();
    // Showing the window leads to its activation later, so this polls until melvoris_proginit
    // clears; firstRunOnAnEmptyHome shows that the first FormActivate is what clears it and
    // reopens the remembered dialogs.
    QTRY_VERIFY(!Forms().FRM_Main->melvoris_proginit);
    QVERIFY(Forms().Dlg_KundenEdit->isVisible());
    QCOMPARE(Forms().Dlg_KundenEdit->pos(), customer);
    QVERIFY(Forms().Dlg_Kundenliste->isVisible());
    QCOMPARE(QRect(Forms().Dlg_Kundenliste->pos(), Forms().Dlg_Kundenliste->size()), list);
    QVERIFY(!Forms().Dlg_AuftragEdit->isVisible());
}

// A dialog of the program that notes each run of its close step and whether the queries were open then.
class ProbeDialog : public TDialogBase {
public:
    // The pair names the settings file and section that hold this dialog's placement, which
    // placement() later reads back.
    explicit ProbeDialog(QWidget *owner)
        : TDialogBase(owner, QStringLiteral("Probe"), QSize(300, 200),
                      {QStringLiteral("MELVORIS_EINSTELL.INI"), QStringLiteral("SettingsProbe")})
    {
    }
    // Gets one entry per run of FormClose: true when kunden_query was active at that moment.
    QList<bool> closeStepsWithOpenQueries;

protected:
    // Records instead of asking about unsaved data, so a test can count how often and when the
    // close step ran.
    void FormClose() override { closeStepsWithOpenQueries << Daba().kunden_query.Active(); }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With nothing in the home folder, startup creates the folder M1 and the data root, names the
    // company "Musterfirma", places the window at 0,0 and creates empty manufacturer and
    // frame-type lists.
    void firstRunOnAnEmptyHome()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            TFRM_Main *main = Forms().FRM_Main;
            QCOMPARE(main->pos(), QPoint(0, 0));
            QCOMPARE(main->LBL_Mandant->text(), QStringLiteral("Musterfirma"));
            QVERIFY(QDir(home.userFolder() + "M1").exists());
            QVERIFY(QDir(home.dataRoot()).exists());
            QVERIFY(MasterLists().FHerstellerListe && MasterLists().FHerstellerListe->items().isEmpty());
            QVERIFY(MasterLists().BrillenartListe && MasterLists().BrillenartListe->items().isEmpty());
            // The flag stays set until the first activation; the second FormActivate proves a
            // later activation neither reruns that step nor shows the error again.
            QVERIFY(main->melvoris_proginit);
            main->FormActivate();
            QVERIFY(!main->melvoris_proginit);
            main->FormActivate();
            // Closing writes the window's place into MELVORIS.INI; the file is read only after the
            // scope has destroyed the objects.
            main->close();
        }
        // No database yet: reported once, and the program keeps running without a connection.
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.startsWith("Fehler:  Datenbank nicht gefunden!\r\n\r\n"));
        QVERIFY(TempHome::readFile(home.userFolder() + "MELVORIS.INI")
                    .contains("[Settings]\r\nxpos=0\r\nypos=0"));
    }

    // Each file is read from its own place: MELVORIS.INI and the company file from the user
    // folder, the number range file from dataRoot/M<n>, and the preview settings and glass names
    // from userFolder/M<n>. Nummer=2 chooses M2 and the section [Mandant2].
    void startupReadsEverySettingsFile()
    {
        TempHome home;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            "[Settings]\r\nxpos=40\r\nypos=30\r\n[Mandant]\r\nNummer=2\r\n[Benutzer]\r\nName="
                            "FilialeNord\r\n");
        TempHome::writeFile(home.userFolder() + "MELVORIS_MANDVERW.INI", "[Mandant2]\r\nFMA=Optik Zwei\r\n");
        TempHome::writeFile(
            home.dataRoot() + "M2/MELVORIS_NUMKVERW.INI",
            "[NummernkreisKonfig]\r\nNextKundennr=17\r\nNextAuftragsnr=230\r\nNextRechnungsnr=9\r\n");
        TempHome::writeFile(home.userFolder() + "M2/MELVORIS_EINSTELL.INI",
                            "[Druckvorschau]\r\nMedium=2\r\nQRCode=1\r\n");
        TempHome::writeFile(home.userFolder() + "M2/GBEZEICHNUNG.TXT",
                            "Einstärke\r\nGleitsicht\r\nBifokal\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QCOMPARE(Forms().FRM_Main->pos(), QPoint(40, 30));
        QCOMPARE(Mandant().MandantData.MandantNummer, uint8_t(2));
        QCOMPARE(Forms().FRM_Main->LBL_Mandant->text(), QStringLiteral("Optik Zwei"));
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 17);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 230);
        QCOMPARE(Nummernkreis().Get_Rechnungsnummer(), 1);
        QCOMPARE(DruckvorschauKonfig().Get_Medium(), uint8_t(2));
        QCOMPARE(DruckvorschauKonfig().Get_QRCode(), uint8_t(1));
        QCOMPARE(MasterLists().GBezeichnungListe->items(),
                 (QStringList{"Einstärke", "Gleitsicht", "Bifokal"}));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Worked numbers for an 800 by 800 screen and a 560 by 350 window: the largest left edge is
    // 800-560=240 and the largest top is 800-350=450. Negative coordinates are raised to 0, and a
    // header at y=-5 moves down to y=0 while x=40 is kept.
    void mainWindowStoredOffTheScreenComesOntoIt_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("placed");
        // The test screen is 800 by 800 pixels, the main window 560 by 350.
        QTest::newRow("on the screen") << QPoint(40, 30) << QPoint(40, 30);
        QTest::newRow("off to the right and below") << QPoint(5000, 4000) << QPoint(240, 450);
        QTest::newRow("off to the left and above") << QPoint(-3000, -2000) << QPoint(0, 0);
        QTest::newRow("header above the screen") << QPoint(40, -5) << QPoint(40, 0);
    }

    void mainWindowStoredOffTheScreenComesOntoIt()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, placed);
        TempHome home;
        // The width of -9 and height of 99999 are written on purpose; the size check below shows
        // they are ignored and the window keeps 560 by 350.
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Settings]\r\nxpos=%1\r\nypos=%2\r\nwidth=-9\r\nheight=99999\r\n")
                                .arg(stored.x())
                                .arg(stored.y())
                                .toLatin1());
        MessageBox::Recorder boxes;
        // Guards the table's numbers, which hold only for this screen size.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        TAppObjects objects;
        QCOMPARE(Forms().FRM_Main->pos(), placed);
        QCOMPARE(Forms().FRM_Main->size(), QSize(560, 350));
    }

    // A non-numeric company number aborts the rest of startup with one error box. The window
    // objects are still constructed, so the program can go on running.
    void malformedNumberEndsTheStartupButNotTheProgram()
    {
        TempHome home;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "[Mandant]\r\nNummer=abc\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("'abc' ist kein gültiger Integerwert"));
        QCOMPARE(boxes.shown[0].icon, MessageBox::Icon::Error);
        // The steps after the failing one were skipped; every window exists all the same.
        QVERIFY(Forms().FRM_Main->LBL_Mandant->text().isEmpty());
        QVERIFY(Forms().Dlg_Personalisierung);
    }

    // A settings file that cannot be read (a folder in its place stops root as well) is reported once,
    // by name, however many windows read it; the database is opened all the same and the main window
    // works. What needs the company INI or the number range file is refused with the file's reason
    // until the file can be read again.
    void unreadableSettingsFileAtTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("company INI") << "MELVORIS_MANDVERW.INI";
        QTest::newRow("number range file") << "MELVORIS_NUMKVERW.INI";
        QTest::newRow("placement file of three windows") << "MELVORIS_KUNDVERW.INI";
    }

    void unreadableSettingsFileAtTheStart()
    {
        QFETCH(QString, file);
        TempHome home;
        // A real database is created so the test can show that the unreadable file does not keep
        // the queries from opening.
        TDabaInstaller::CreateDatabase(home.dataRoot() + "M1/MELVORIS3.FDB");
        const bool company = file == "MELVORIS_MANDVERW.INI";
        const bool numbers = file == "MELVORIS_NUMKVERW.INI";
        // Where each file lives: the company INI in the user folder, the number range file in
        // dataRoot/M1, the placement file in userFolder/M1.
        const QString path = company   ? home.userFolder() + file
                             : numbers ? home.dataRoot() + "M1/" + file
                                       : home.userFolder() + "M1/" + file;
        // A folder at the file's path makes every read of it fail with the "Ordner" reason built
        // below.
        QVERIFY(QDir().mkpath(path));
        const QString reason =
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: an dieser Stelle steht ein "
                           "Ordner")
                .arg(path);
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        QTRY_VERIFY(!main->melvoris_proginit);
        // Only one box during startup, although several windows read the placement file.
        QCOMPARE(ShownTexts(boxes), QStringList{reason});
        QVERIFY(Daba().kunden_query.Active());
        QVERIFY(Daba().auftrag_query.Active());
        // The label is empty only when the company file cannot be read; otherwise it falls back to
        // the default name.
        QCOMPARE(main->LBL_Mandant->text(), company ? QString() : QStringLiteral("Musterfirma"));
        main->BTN_Kundenliste->click();
        QVERIFY(Forms().Dlg_Kundenliste->isVisible());

        main->BTN_NeuerKunde->click();
        // A new customer is refused only when the number range cannot be read, since it has to
        // draw the next customer number.
        QCOMPARE(Forms().Dlg_KundenEdit->isVisible(), !numbers);
        if (company) {
            main->BTN_Stammdaten->click();
            QVERIFY(!Forms().Dlg_MandantEdit->isVisible());
            // The order sheet carries the letterhead.
            QVERIFY_THROWS_EXCEPTION(FileError, Forms().Dlg_AuftragEdit->BTN_DruckenClick());
        }
        // Expected boxes: the startup report, plus one more copy of the reason when a command was
        // refused (company or number file).
        QCOMPARE(ShownTexts(boxes),
                 (QStringList{reason} + (company || numbers ? QStringList{reason} : QStringList())));
        // The placement file refuses nothing, so there is nothing to check after it becomes
        // readable again.
        if (!company && !numbers)
            return;

        // Once the file can be read, its data are taken and nothing is refused.
        QVERIFY(QDir().rmdir(path));
        TempHome::writeFile(path, company ? "[Mandant1]\r\nFMA=Optik Neu\r\n"
                                          : "[NummernkreisKonfig]\r\nNextKundennr=17\r\n");
        if (company) {
            // The company dialog runs modally, so the click would not return; the zero timer
            // closes it from inside that dialog's loop.
            QTimer::singleShot(0, Forms().Dlg_MandantEdit, [] { Forms().Dlg_MandantEdit->close(); });
            main->BTN_Stammdaten->click();
            // The label is read again from the now-readable file, taken from the section
            // [Mandant1] of the current company 1.
            QCOMPARE(main->LBL_Mandant->text(), QStringLiteral("Optik Neu"));
        } else {
            main->BTN_NeuerKunde->click();
            QVERIFY(Forms().Dlg_KundenEdit->isVisible());
            // The new customer's number is the 17 from NextKundennr, which shows the number range
            // was loaded after the failure.
            QCOMPARE(Daba().kunden_queryKNR->AsInteger(), 17);
        }
        // Reading the files again adds no box to the two already counted.
        QCOMPARE(boxes.shown.size(), 2);
    }

    // The label shows Firma, falls back to Name when Firma is empty, and stays empty when both
    // are.
    void companyLabelFallsBackAndStaysRightAligned_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("company") << "Optik"
                                 << "Müller"
                                 << "Optik";
        QTest::newRow("owner when no company") << ""
                                               << "Müller"
                                               << "Müller";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "";
        QTest::newRow("long") << "Augenoptik und Hörakustik Meisterbetrieb"
                              << ""
                              << "Augenoptik und Hörakustik Meisterbetrieb";
    }

    void companyLabelFallsBackAndStaysRightAligned()
    {
        QFETCH(QString, firma);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        // Measured while the label still shows the default "Musterfirma" from startup.
        const int shortLeft = main->LBL_Mandant->x();
        Mandant().MandantData.Firma = firma;
        Mandant().MandantData.Name = name;
        main->Show_Mandant();
        QCOMPARE(main->LBL_Mandant->text(), shown);
        // The right edge is fixed at 560-14=546 whatever the text, so a longer text grows the
        // label to the left.
        QCOMPARE(main->LBL_Mandant->x() + main->LBL_Mandant->width(), 560 - 14);
        if (shown.size() > QStringLiteral("Musterfirma").size())
            QVERIFY(main->LBL_Mandant->x() < shortLeft);
    }

    // status=1 reopens a dialog at its stored place and size on the first activation; status=0
    // keeps the order dialog closed.
    void firstActivationReopensTheWindowsOpenAtTheLastEnd()
    {
        TempHome home;
        TempHome::writeFile(
            home.userFolder() + "M1/MELVORIS_KUNDVERW.INI",
            "[SettingsKundenEdit]\r\nxpos=310\r\nypos=220\r\nstatus=1\r\n"
            "[SettingsKundenList]\r\nxpos=5\r\nypos=6\r\nwidth=800\r\nheight=500\r\nstatus=1\r\n");
        TempHome::writeFile(home.userFolder() + "M1/MELVORIS_AUFTVERW.INI",
                            "[SettingsAuftragEdit]\r\nstatus=0\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        verifyReopened(QPoint(310, 220), QRect(5, 6, 800, 500));
    }

    // The first run stores the open windows' places as the program ends normally, and the second
    // TAppObjects in the outer scope must reopen them.
    void windowsOpenAtTheEndOpenAgainAtTheNextStart()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            Forms().Dlg_KundenEdit->move(310, 220);
            Forms().Dlg_KundenEdit->show();
            Forms().Dlg_Kundenliste->move(40, 60);
            Forms().Dlg_Kundenliste->resize(800, 500);
            Forms().Dlg_Kundenliste->show();
            // Shown and closed again, so its stored status says closed and it must not reopen.
            Forms().Dlg_AuftragEdit->show();
            Forms().Dlg_AuftragEdit->close();
            runUntilTheUserEnds(Forms().FRM_Main);
        }
        TAppObjects objects;
        verifyReopened(QPoint(310, 220), QRect(40, 60, 800, 500));
    }

    // The probe's close step runs once for the manual close, with the queries still open. Ending
    // the program while the probe is visible must not run that step again, yet must store the
    // probe as open (status 1).
    void endingTheProgramRunsNoCloseStepOfAnOpenDialog()
    {
        TempHome home;
        TDabaInstaller::CreateDatabase(home.dataRoot() + "M1/MELVORIS3.FDB");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        auto *probe = new ProbeDialog(Forms().FRM_Main);
        probe->show();
        probe->close();
        probe->show();
        runUntilTheUserEnds(Forms().FRM_Main);
        // Ending the program closes the queries.
        QVERIFY(!Daba().kunden_query.Active());
        // The shutdown asked about unsaved data while the queries were open; the dialog's own step,
        // which asks the same, does not run at the end.
        QCOMPARE(probe->closeStepsWithOpenQueries, QList<bool>{true});
        QCOMPARE(probe->placement()->Get_status(), 1);
    }

    // With the company's database present, startup opens the customer and order queries and the
    // first activation shows nothing.
    void startupConnectsToTheCompanysDatabaseWithoutAWord()
    {
        TempHome home;
        TDabaInstaller::CreateDatabase(home.dataRoot() + "M1/MELVORIS3.FDB");
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            QVERIFY(Daba().kunden_query.Active());
            QVERIFY(Daba().auftrag_query.Active());
            Forms().FRM_Main->FormActivate();
            QVERIFY(boxes.shown.isEmpty());
            // close() returns true, meaning nothing stopped the ending, and the queries are closed
            // afterwards.
            QVERIFY(Forms().FRM_Main->close());
            QVERIFY(!Daba().kunden_query.Active());
        }
    }

    // pending chooses which record is left unsaved: "kunde" leaves the customer insert unposted,
    // "auftrag" posts the customer and leaves a new order unposted, "" leaves nothing open.
    void newCustomerWaitsForUnsavedChanges_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("message");
        QTest::newRow("customer") << "kunde"
                                  << "        Zuerst Kundendaten speichern!\r\n\r\n";
        QTest::newRow("order") << "auftrag"
                               << "        Zuerst Auftragsdaten speichern!\r\n\r\n";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void newCustomerWaitsForUnsavedChanges()
    {
        QFETCH(QString, pending);
        QFETCH(QString, message);
        TempHome home;
        TDabaInstaller::CreateDatabase(home.dataRoot() + "M1/MELVORIS3.FDB");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TDaba &daba = Daba();
        daba.kunden_query.Insert();
        daba.kunden_queryKNR->SetValue(1);
        daba.kunden_queryNAME->SetValue(QStringLiteral("Musterfrau"));
        if (pending != "kunde") {
            daba.kunden_query.Post();
            if (pending == "auftrag") {
                daba.auftrag_query.Insert();
                daba.auftrag_queryANR->SetValue(5000);
                daba.auftrag_queryKNR->SetValue(1);
            }
        }
        // The click either shows exactly the matching "save first" message and keeps the customer
        // dialog closed, or opens it without a word.
        Forms().FRM_Main->BTN_NeuerKunde->click();
        if (message.isEmpty()) {
            QVERIFY(boxes.shown.isEmpty());
            QVERIFY(Forms().Dlg_KundenEdit->isVisible());
        } else {
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown[0].text, message);
            QVERIFY(!Forms().Dlg_KundenEdit->isVisible());
        }
    }

    // File1 names a driver library that does not exist. The driver error is set, the database
    // check is skipped, so only the driver message is shown.
    void missingDriverFileIsTheOnlyMessage()
    {
        TempHome home;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "[DabaSettings]\r\nFile1=gibtsnicht.so\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QVERIFY(Forms().FRM_Main->dabatreiber_error);
        QVERIFY(!Forms().FRM_Main->dabaexists_error); // the database test is not made
        Forms().FRM_Main->FormActivate();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.startsWith("Fehler:  Datenbanktreiber nicht gefunden!\r\n\r\n"));
    }

    // The flags are set by hand after startup so that only the driver error is pending. The second
    // activation must not repeat the box.
    void startupErrorsAreReportedOnceAtFirstActivation()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->move(0, 0);
        main->dabatreiber_error = true;
        main->dabaexists_error = false;
        main->FormActivate();
        main->FormActivate();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(
            boxes.shown[0].text,
            QStringLiteral(
                "Fehler:  Datenbanktreiber nicht gefunden!\r\n\r\nAnwendung kann nicht ausgeführt werden!"));
        // With the main window moved to 0,0, the box is placed at (130, 125).
        QCOMPARE(boxes.shown[0].position, std::optional<QPoint>(QPoint(130, 125)));
    }

    // Lists each visible menu with its visible entries. An entry that is hidden must also be
    // disabled, so it cannot be triggered by other means.
    void menuOffersOnlyTheCommandsOfThisProgram()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QStringList shown;
        for (QMenu *menu : Forms().FRM_Main->MEN_Main) {
            if (!menu->menuAction()->isVisible())
                continue;
            QStringList items;
            for (QAction *action : menu->actions()) {
                if (action->isVisible())
                    items << action->text();
                else
                    QVERIFY(!action->isEnabled());
            }
            shown << menu->title() + ": " + items.join(" | ");
        }
        // Compared exactly, including the double space after "Glashersteller" in that entry's
        // text.
        QCOMPARE(shown, (QStringList{
                            "Kunden: Neuer Kunde | Kunde bearbeiten | Kunde löschen | Kundenliste",
                            "Brillen: Konfiguration Brillenart | Konfiguration Glashersteller  | "
                            "Konfiguration Glasbezeichnung | Konfiguration Glasvergütung | "
                            "Konfiguration Fassungshersteller | Konfiguration Fassungslinie | "
                            "Konfiguration Fassungsmodell",
                            "Einstellungen: Stammdaten | Personalisierung | Nummernkreise | "
                            "Datenbankserver | Info",
                        }));
        // The database server entry is also reachable by its object name.
        QVERIFY(Forms().FRM_Main->findChild<QAction *>("SUB_Datenbankserver"));
    }

    void draggingThePanelsMovesTheWindowButNotFromAButton()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QPoint start = main->pos();

        // A drag that starts on a command button does not move the window.
        drag(main->BTN_KundenSuche, Qt::LeftButton, QPoint(10, 10));
        QCOMPARE(main->pos(), start);

        // The free area between the buttons; the window follows the mouse until the button is released.
        drag(main->PAN_Navigation, Qt::LeftButton, QPoint(5, 5));
        // Moving a window is handled asynchronously, so the check polls.
        QTRY_COMPARE(main->pos(), start + QPoint(50, 30));
    }

    void startFocusIsOnTheCustomerSearchAndTheMenuTakesNone()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // The customer search button holds the focus at start; the menu bar must not take it.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BTN_KundenSuche"));

        // The tab key goes round the six command buttons only.
        QStringList visited;
        // Six tabs go once round the six buttons and come back to the start, which proves no other
        // widget is in the chain.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"BTN_Kundenliste", "BTN_NeuerKunde", "BTN_Stammdaten",
                                       "BTN_Personalisierung", "BTN_Beenden", "BTN_KundenSuche"}));

        // Return triggers the focused search button, which opens the search dialog.
        QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        QVERIFY(Forms().Dlg_KundenSuche->isVisible());
    }

    // acts means: for IMG_Ende the main window closes, for LBL_Mandant the company dialog opens.
    void onlyTheLeftButtonActsOnTheCloseImageAndTheCompanyLabel_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("acts");
        QTest::newRow("close image, left") << "IMG_Ende" << Qt::LeftButton << true;
        QTest::newRow("close image, right") << "IMG_Ende" << Qt::RightButton << false;
        QTest::newRow("close image, middle") << "IMG_Ende" << Qt::MiddleButton << false;
        QTest::newRow("company label, left") << "LBL_Mandant" << Qt::LeftButton << true;
        QTest::newRow("company label, right") << "LBL_Mandant" << Qt::RightButton << false;
    }

    void onlyTheLeftButtonActsOnTheCloseImageAndTheCompanyLabel()
    {
        QFETCH(QString, widget);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, acts);
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TFRM_Main *main = Forms().FRM_Main;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QPoint start = main->pos();
        // The company dialog is modal: note it and close it, so that the click returns.
        QDialog *company = Forms().Dlg_MandantEdit;
        bool companyShown = false;
        QTimer watch;
        // A zero-interval timer fires on every pass of any event loop, the modal dialog's
        // included, so it catches the dialog as soon as it is visible and rejects it.
        watch.callOnTimeout([&] {
            if (company->isVisible()) {
                companyShown = true;
                company->reject();
            }
        });
        watch.start(0);
        drag(main->findChild<QWidget *>(widget), button, QPoint(5, 5));
        // The close image is judged by the main window being hidden, the label by the company
        // dialog having been seen.
        const bool acted = widget == "IMG_Ende" ? !main->isVisible() : companyShown;
        QCOMPARE(acted, acts);
        // Another button does nothing there, not even move the window as a press on the header would.
        if (!acts)
            QCOMPARE(main->pos(), start);
    }

    // The settings file already holds status and a company section. Closing must write the place
    // into [Settings] after status=1 and keep the order of the other sections.
    void closingRemembersTheMainWindowPlace()
    {
        TempHome home;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            "[Settings]\r\nstatus=1\r\n[Mandant]\r\nNummer=1\r\n");
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            Forms().FRM_Main->move(120, 80);
            // Closing also frees the master lists: the manufacturer list is null afterwards.
            QVERIFY(Forms().FRM_Main->close());
            QVERIFY(!MasterLists().FHerstellerListe);
        }
        // xpos and ypos take the moved place, while width and height are written as 0.
        QCOMPARE(TempHome::readFile(home.userFolder() + "MELVORIS.INI"),
                 QByteArray("[Settings]\r\nstatus=1\r\nxpos=120\r\nypos=80\r\nwidth=0\r\nheight=0\r\n"
                            "[Mandant]\r\nNummer=1\r\n"));
    }
};

TARVIX_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
