/*
 * Qt Test cases for message boxes, the saved placement and size of dialogs, and the company data
 * dialog. Most cases create a TempHome, write INI files into its user folder before TAppObjects
 * exists, and install a MessageBox::Recorder that records each box and supplies pushed answers
 * instead of showing anything. Where a case creates TAppObjects inside a block, it reads the INI
 * files only after that block ends and expects the values stored by then. Pure geometry rules are
 * checked through data-driven pairs of functions such as reachableGeometry and
 * reachableGeometry_data.
 */
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/Meldung.h"
#include "app/ScreenPlacement.h"
#include "config/Dlg_Info.h"
#include "config/Dlg_MandantEdit.h"
#include "config/Mandant.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_Kundenliste.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {
QString einstellIni(const TempHome &home)
{
    // The settings file in folder M1 of the temporary user folder, holding the Settings sections
    // of the dialogs checked here.
    return home.userFolder() + "M1/MELVORIS_EINSTELL.INI";
}

QLineEdit *edit(QWidget *dialog, const char *name)
{
    auto *found = dialog->findChild<QLineEdit *>(name);
    // qFatal stops the whole test run, not only the current case, when a named edit is missing.
    if (!found)
        qFatal("no edit %s", name);
    return found;
}
} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxPlacement_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("box");
        // All expected points equal x + width / 2 - 150 and y + height / 2 - 50; example: 0 + 280
        // - 150 = 130 and 0 + 175 - 50 = 125.
        QTest::newRow("main window at the origin") << QRect(0, 0, 560, 350) << QPoint(130, 125);
        QTest::newRow("odd width halves down") << QRect(0, 0, 561, 351) << QPoint(130, 125);
        // With width 3, half is 1, so -400 + 1 - 150 = -549 and -300 + 1 - 50 = -349.
        QTest::newRow("negative, toward zero") << QRect(-400, -300, 3, 3) << QPoint(-549, -349);
        QTest::newRow("elsewhere") << QRect(300, 200, 689, 533) << QPoint(494, 416);
    }

    void messageBoxPlacement()
    {
        QFETCH(QRect, owner);
        QFETCH(QPoint, box);
        QCOMPARE(MeldungPosition(owner.x(), owner.y(), owner.width(), owner.height()), box);
    }

    void messageTextsAndAnswers()
    {
        MessageBox::Recorder boxes;
        Meldung_Info(0, 0, 560, 350, "Zuerst Kundendaten speichern!");
        Meldung_Fehler(0, 0, 560, 350, "Fehler:  Datenbank nicht gefunden!",
                       "Anwendung kann nicht ausgeführt werden!");
        // No answer has been pushed yet, so the recorded question answers false.
        QVERIFY(!Meldung_Frage(0, 0, 560, 350, TMsgDlgType::mtWarning,
                               "Soll der Kunde wirklich gelöscht werden?"));
        boxes.pushAnswer(true);
        QVERIFY(Meldung_Frage(0, 0, 560, 350, TMsgDlgType::mtInformation,
                              "Sollen die Kundendaten gespeichert werden?"));

        QCOMPARE(boxes.shown.size(), 4);
        // An information box gets eight leading spaces and a trailing blank line.
        QCOMPARE(boxes.shown[0].text, QStringLiteral("        Zuerst Kundendaten speichern!\r\n\r\n"));
        QCOMPARE(boxes.shown[0].buttons, MessageBox::Buttons::Ok);
        // An error box joins its two texts with a blank line between them.
        QCOMPARE(boxes.shown[1].text, QStringLiteral("Fehler:  Datenbank nicht gefunden!\r\n\r\n"
                                                     "Anwendung kann nicht ausgeführt werden!"));
        QCOMPARE(boxes.shown[1].icon, MessageBox::Icon::Error);
        QCOMPARE(boxes.shown[2].icon, MessageBox::Icon::Warning);
        QCOMPARE(boxes.shown[2].buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(boxes.shown[3].icon, MessageBox::Icon::Information);
        // Each call passed the owner rectangle 0, 0, 560, 350, so every box sits at the point from
        // the first data row.
        for (const MessageBox::Request &request : boxes.shown)
            QCOMPARE(request.position, std::optional<QPoint>(QPoint(130, 125)));
    }

    void placementLifeCycle()
    {
        TempHome home;
        // This dialog is never shown in the run below; its stored values have to come through
        // unchanged.
        TempHome::writeFile(einstellIni(home),
                            "[SettingsNummernkreisEdit]\r\nxpos=7\r\nypos=8\r\nstatus=1\r\n");
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            QDialog *info = Forms().Dlg_Info;
            QDialog *mandant = Forms().Dlg_MandantEdit;
            info->move(300, 200);
            info->show();
            mandant->move(50, 60);
            mandant->show();
            // The info dialog is still open when the objects go away, the company dialog was
            // closed before, which the expected status values 1 and 0 reflect.
            mandant->close();
        }
        const IniFile ini(einstellIni(home));
        QCOMPARE(ini.readInteger("SettingsInfo", "xpos", -1), 300);
        QCOMPARE(ini.readInteger("SettingsInfo", "ypos", -1), 200);
        QCOMPARE(ini.readInteger("SettingsInfo", "status", -1), 1);
        QCOMPARE(ini.readInteger("SettingsInfo", "width", -1), 0);
        QCOMPARE(ini.readInteger("SettingsMandantEdit", "xpos", -1), 50);
        QCOMPARE(ini.readInteger("SettingsMandantEdit", "status", -1), 0);
        // Never shown in this run: the status read at creation survives.
        QCOMPARE(ini.readInteger("SettingsNummernkreisEdit", "status", -1), 1);
        QCOMPARE(ini.readInteger("SettingsNummernkreisEdit", "xpos", -1), 7);
    }

    void onlyTheResizableDialogsKeepTheirSize()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        QSize designed;
        {
            TAppObjects objects;
            Forms().Dlg_Kundenliste->resize(800, 500);
            // The designed size of the customer dialog is captured in a first run, whose end
            // writes the settings file rewritten below.
            designed = Forms().Dlg_KundenEdit->size();
        }
        // Replaces the zero size stored by the first run with 999 by 999.
        TempHome::writeFile(
            home.userFolder() + "M1/MELVORIS_KUNDVERW.INI",
            TempHome::readFile(home.userFolder() + "M1/MELVORIS_KUNDVERW.INI")
                .replace("[SettingsKundenEdit]\r\nxpos=0\r\nypos=0\r\nwidth=0\r\nheight=0",
                         "[SettingsKundenEdit]\r\nxpos=0\r\nypos=0\r\nwidth=999\r\nheight=999"));
        TAppObjects objects;
        // The list keeps the size it was given in the first run, while the customer dialog ignores
        // the stored 999 and keeps its designed size.
        QCOMPARE(Forms().Dlg_Kundenliste->size(), QSize(800, 500));
        QCOMPARE(Forms().Dlg_KundenEdit->size(), designed);
    }

    void storedSizeOfZeroKeepsThatSide()
    {
        TempHome home;
        // Width 0 means no stored width, so only the height 500 is taken.
        TempHome::writeFile(home.userFolder() + "M1/MELVORIS_KUNDVERW.INI",
                            "[SettingsKundenList]\r\nwidth=0\r\nheight=500\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        // The designed width 860, cut to the test screen's 800.
        QCOMPARE(Forms().Dlg_Kundenliste->size(), QSize(800, 500));
    }

    void reachableGeometry_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        // The primary screen 1920 by 1080, a second one 1280 by 1024 left of it; designed size 600 by 400.
        QTest::newRow("on the primary screen")
            << QPoint(100, 50) << QSize(700, 500) << QRect(100, 50, 700, 500);
        // A window that lies at least partly on some screen keeps the given place and size, even
        // across both screens or partly off the right edge.
        QTest::newRow("on the second screen")
            << QPoint(-1200, 100) << QSize(700, 500) << QRect(-1200, 100, 700, 500);
        QTest::newRow("across both") << QPoint(-300, 100) << QSize(700, 500) << QRect(-300, 100, 700, 500);
        QTest::newRow("partly off at the right")
            << QPoint(1800, 100) << QSize(700, 500) << QRect(1800, 100, 700, 500);
        // Off every screen it moves onto the primary screen: x 5000 becomes 1920 - 700 = 1220, and
        // -5000, -5000 becomes the primary's corner 0, 0.
        QTest::newRow("off every screen, right")
            << QPoint(5000, 300) << QSize(700, 500) << QRect(1220, 300, 700, 500);
        QTest::newRow("off every screen, above")
            << QPoint(-5000, -5000) << QSize(700, 500) << QRect(0, 0, 700, 500);
        // Below the second screen, which is only 1024 high, the window goes to the primary: y 1080
        // - 500 = 580 and x 0.
        QTest::newRow("below the second, beside the primary")
            << QPoint(-1000, 1030) << QSize(700, 500) << QRect(0, 580, 700, 500);
        QTest::newRow("top edge above the screen")
            << QPoint(100, -10) << QSize(700, 500) << QRect(100, 0, 700, 500);
        // A top edge 10 pixels above the primary's bottom does not count as reachable and is
        // pulled up to 1080 - 500 = 580.
        QTest::newRow("top edge too low to grab")
            << QPoint(100, 1070) << QSize(700, 500) << QRect(100, 580, 700, 500);
        QTest::newRow("10 pixels of the top edge on a screen")
            << QPoint(-690, 1050) << QSize(700, 500) << QRect(0, 580, 700, 500);
        // Each side that is 0 or negative takes the designed side, 600 or 400, on its own.
        QTest::newRow("size 0 is the designed size")
            << QPoint(100, 50) << QSize(0, 0) << QRect(100, 50, 600, 400);
        QTest::newRow("negative size") << QPoint(100, 50) << QSize(-5, -300) << QRect(100, 50, 600, 400);
        QTest::newRow("one side 0") << QPoint(100, 50) << QSize(700, 0) << QRect(100, 50, 700, 400);
        QTest::newRow("huge: cut and moved onto the screen")
            << QPoint(100, 50) << QSize(5000, 5000) << QRect(0, 0, 1920, 1080);
        // A size larger than the screen is cut to the screen the window starts on, here the second
        // one at -1280, 0.
        QTest::newRow("huge on the second screen")
            << QPoint(-1200, 100) << QSize(5000, 5000) << QRect(-1280, 0, 1280, 1024);
        // Values near the int limits must still give the primary screen, without overflow in the
        // sums.
        QTest::newRow("extreme numbers")
            << QPoint(2147483000, -2147483000) << QSize(2147483647, 2147483647) << QRect(0, 0, 1920, 1080);
    }

    void reachableGeometry()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
        QCOMPARE(ReachableGeometry(pos, size, QSize(600, 400), screens), placed);
    }

    void storedPlacesOffTheScreenComeBackOntoIt_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRect>("placed");
        // The test screen is 800 by 800 pixels. The list is never narrower than its bottom bar, 860, or
        // than the screen where that is smaller: a stored 700 is placed as 800.
        QTest::newRow("off the screen")
            << QByteArray("xpos=9000\r\nypos=-9000\r\nwidth=700\r\nheight=500") << QRect(0, 0, 800, 500);
        // A stored 5000 by 5000 is cut to the 800 by 800 screen and moved to its corner.
        QTest::newRow("huge") << QByteArray("xpos=10\r\nypos=10\r\nwidth=5000\r\nheight=5000")
                              << QRect(0, 0, 800, 800);
        // The designed 860 by 561, cut to the screen.
        QTest::newRow("negative size")
            << QByteArray("xpos=10\r\nypos=20\r\nwidth=-5\r\nheight=-7") << QRect(0, 20, 800, 561);
    }

    void storedPlacesOffTheScreenComeBackOntoIt()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QRect, placed);
        TempHome home;
        // The customer dialog gets an off-screen place, a negative width and a huge height, with
        // status 1 so that it is reopened.
        TempHome::writeFile(home.userFolder() + "M1/MELVORIS_KUNDVERW.INI",
                            "[SettingsKundenList]\r\n" + stored +
                                "\r\nstatus=1\r\n[SettingsKundenEdit]\r\nxpos=-9000\r\nypos=9000\r\n"
                                "width=-1\r\nheight=99999\r\nstatus=1\r\n");
        MessageBox::Recorder boxes;
        // A precondition: every expected rectangle below assumes this test screen.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        TAppObjects objects;
        QDialog *list = Forms().Dlg_Kundenliste;
        QDialog *customer = Forms().Dlg_KundenEdit;
        const QSize designed(689, 533);
        QCOMPARE(QRect(list->pos(), list->size()), placed);
        // The designed 689 by 533 replaces both stored sides, and y 9000 is pulled up to 800 - 533
        // = 267 at x 0.
        QCOMPARE(QRect(customer->pos(), customer->size()), QRect(QPoint(0, 800 - 533), designed));
        // Reopened at the first activation by the same rule.
        Forms().FRM_Main->show();
        // Waits until the main window has finished its first activation, which is where the
        // dialogs stored with status 1 are shown again.
        QTRY_VERIFY(!Forms().FRM_Main->melvoris_proginit);
        QVERIFY(list->isVisible());
        QCOMPARE(QRect(list->pos(), list->size()), placed);
        QVERIFY(customer->isVisible());
        QCOMPARE(QRect(customer->pos(), customer->size()), QRect(QPoint(0, 800 - 533), designed));
    }

    void malformedPlacementKeepsTheDesignedPlace()
    {
        TempHome home;
        // A value that is no integer is reported once and the whole placement is dropped.
        TempHome::writeFile(einstellIni(home), "[SettingsInfo]\r\nxpos=12x\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("'12x' ist kein gültiger Integerwert"));
        QVERIFY(Forms().Dlg_Info->placement() == nullptr);
    }

    // A save whose file cannot be written is reported; the company's data in use are the new ones all
    // the same, and the main window shows their name at once.
    void failedCompanySaveShowsTheNameInUse()
    {
        TempHome home;
        const QString path = home.userFolder() + "MELVORIS_MANDVERW.INI";
        TempHome::writeFile(path, "[Mandant1]\r\nFMA=Optik Alt\r\n");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        QCOMPARE(Forms().FRM_Main->LBL_Mandant->text(), QStringLiteral("Optik Alt"));
        // A read-only file makes the save below fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        TDlg_MandantEdit *dialog = Forms().Dlg_MandantEdit;
        dialog->show();
        edit(dialog, "ED_Firma")->setText(QStringLiteral("Optik Neu"));
        {
            const OrdinaryUserAccess ordinaryUser;
            QTest::mouseClick(dialog->findChild<FlatButton *>("BTN_MandantSpeichern"), Qt::LeftButton);
        }
        QCOMPARE(boxes.shown.size(), 1);
        // The error text must name the file that could not be written.
        QVERIFY2(boxes.shown[0].text.contains("MELVORIS_MANDVERW.INI"), qPrintable(boxes.shown[0].text));
        QCOMPARE(Mandant().MandantData.Firma, QStringLiteral("Optik Neu"));
        QCOMPARE(Forms().FRM_Main->LBL_Mandant->text(), QStringLiteral("Optik Neu"));
        // Write permission comes back so the file can be changed again after the case.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void companyDialogSavesOnlyItsSection()
    {
        TempHome home;
        // A comment line and another section come before the edited section; both have to survive
        // the save byte for byte.
        const QByteArray before =
            "; Firmendaten\r\n[Mandant2]\r\nFMA=Filiale\r\n\r\n[Mandant1]\r\nMNR=1\r\nFMA=Optik Alt\r\n"
            "BIC=COBADEFFXXX\r\nIBAN=DE44 5001 0517 5407 3249 31\r\nBANK=Commerzbank\r\n"
            "STNR=12/345/67890\r\nUSID=DE123456789\r\n";
        TempHome::writeFile(home.userFolder() + "MELVORIS_MANDVERW.INI", before);
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TDlg_MandantEdit *dialog = Forms().Dlg_MandantEdit;
        dialog->show();
        QCOMPARE(edit(dialog, "ED_Firma")->text(), QStringLiteral("Optik Alt"));
        edit(dialog, "ED_Firma")->setText("Optik Neu");
        edit(dialog, "ED_Ort")->setText("Münster");
        QTest::mouseClick(dialog->findChild<FlatButton *>("BTN_MandantSpeichern"), Qt::LeftButton);
        // Saving leaves the dialog open.
        QVERIFY(dialog->isVisible());

        const QByteArray after = TempHome::readFile(home.userFolder() + "MELVORIS_MANDVERW.INI");
        // Checking the prefix shows the section's keys keep their order and only FMA changed; ORT
        // is new and checked on its own.
        QVERIFY(after.startsWith(
            "; Firmendaten\r\n[Mandant2]\r\nFMA=Filiale\r\n\r\n[Mandant1]\r\nMNR=1\r\nFMA=Optik Neu\r\n"
            "BIC=COBADEFFXXX\r\nIBAN=DE44 5001 0517 5407 3249 31\r\nBANK=Commerzbank\r\n"
            "STNR=12/345/67890\r\nUSID=DE123456789\r\n"));
        // The new value is stored as UTF-8 bytes.
        QVERIFY(after.contains("ORT=M\xC3\xBCnster\r\n"));
        QCOMPARE(Mandant().MandantData.Firma, QStringLiteral("Optik Neu"));
        QVERIFY(boxes.shown.isEmpty());

        // Closing without saving drops the edits; the next show fills the stored values again.
        edit(dialog, "ED_Firma")->setText("Verworfen");
        // Closing without saving must not write the edited company name.
        QTest::mouseClick(dialog->findChild<FlatButton *>("BTN_Schliessen"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QCOMPARE(edit(dialog, "ED_Firma")->text(), QStringLiteral("Optik Neu"));
    }

    void mainWindowLabelFollowsTheCompanyDialog()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TDlg_MandantEdit *dialog = Forms().Dlg_MandantEdit;
        dialog->show();
        // With the company name cleared, the main window label is expected to fall back to the
        // name field.
        edit(dialog, "ED_Firma")->clear();
        edit(dialog, "ED_Name")->setText("Brillen-Schmidt");
        QTest::mouseClick(dialog->findChild<FlatButton *>("BTN_MandantSpeichern"), Qt::LeftButton);
        dialog->close();
        // Called explicitly after closing, so the check does not depend on when the label would
        // otherwise be refreshed.
        Forms().FRM_Main->Show_Mandant();
        QCOMPARE(Forms().FRM_Main->LBL_Mandant->text(), QStringLiteral("Brillen-Schmidt"));
    }
};

TARVIX_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
