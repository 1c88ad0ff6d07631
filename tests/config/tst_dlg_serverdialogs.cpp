// The database server, personalisation and info dialogs: their forms, what "Speichern" puts into the
// environment and the main INI, and the main window's commands that open them.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "config/AppEnvironment.h"
#include "config/Dlg_DabaServerEdit.h"
#include "config/Dlg_Info.h"
#include "config/Dlg_Personalisierung.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A home whose folders the start has made, as the dialogs always find them.
class ShopHome : public TempHome {
public:
    // CheckAppPath runs after TempHome's constructor, so the folders exist before any dialog is
    // built.
    ShopHome() { AppEnvironment().CheckAppPath(); }
};

QString mainIni(const TempHome &home)
{
    return home.userFolder() + "MELVORIS.INI";
}

// The five keys the dialogs write, as "section/key=value".
QStringList mainKeys(const TempHome &home)
{
    // The INI is opened once; a missing key reads as "(fehlt)", so a missing key can be told apart
    // from an empty one.
    const IniFile ini(mainIni(home));
    QStringList keys;
    for (const auto &[section, key] :
         {std::pair("Mandant", "Nummer"), std::pair("Benutzer", "Name"), std::pair("Datenpfad", "Name"),
          std::pair("DabaServer", "Name"), std::pair("DabaServer", "Port")})
        keys << QString("%1/%2=%3").arg(section, key, ini.readString(section, key, "(fehlt)"));
    return keys;
}

QLineEdit *edit(const QWidget *dialog, const QString &name)
{
    return FindWidget<QLineEdit>(dialog, name);
}

void click(const QWidget *dialog, const char *button)
{
    QTest::mouseClick(FindWidget<FlatButton>(dialog, button), Qt::LeftButton);
}

// Focusing, selecting all and pressing Delete empty the field through key events, so the edit's
// validator and length limit apply to everything typed afterwards.
void typeInto(QLineEdit *ed, const QString &text)
{
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    QTest::keyClicks(ed, text);
}

// Where a widget sits in its dialog's client area.
QRect placeIn(const QWidget *dialog, const QWidget *widget)
{
    // mapTo turns the position into dialog coordinates even for widgets inside panels, so the
    // expected rectangles are all given relative to the dialog.
    return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
}

// Any name other than "Datenbankserver" gives the personalisation dialog; the data rows use only
// these two names.
std::unique_ptr<TDialogBase> makeDialog(const QString &name)
{
    if (name == "Datenbankserver")
        return std::make_unique<TDlg_DabaServerEdit>();
    return std::make_unique<TDlg_Personalisierung>();
}

} // namespace

class TestDlgServerDialogs : public QObject {
    Q_OBJECT

private slots:
    void serverFormFollowsTheDesign()
    {
        ShopHome home;
        TDlg_DabaServerEdit dialog;
        QCOMPARE(dialog.size(), QSize(450, 231));
        const QList<std::tuple<QString, QString, QRect>> fields{
            {"Servername", "Servername", QRect(10, 35, 320, 22)},
            {"Serverport", "Port", QRect(360, 35, 60, 22)},
            {"Pfad", "Datenbankverzeichnis auf dem Server", QRect(10, 115, 410, 22)},
        };
        for (const auto &[field, caption, place] : fields) {
            QLineEdit *ed = edit(&dialog, "ED_" + field);
            auto *label = FindWidget<QLabel>(&dialog, "LBL_" + field);
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->buddy(), ed);
            QCOMPARE(placeIn(&dialog, ed), place);
            QCOMPARE(placeIn(&dialog, label).x(), place.x());
            // Each label starts at the same x as its edit and ends above the edit's top.
            QVERIFY(placeIn(&dialog, label).bottom() < place.top());
        }
        QCOMPARE(placeIn(&dialog, FindWidget(&dialog, "BTN_Speichern")), QRect(10, 181, 160, 40));
        QCOMPARE(placeIn(&dialog, FindWidget(&dialog, "BTN_Schliessen")), QRect(280, 181, 160, 40));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focus starts on the path field, although it lies below the other two, and then moves to
        // the server name and the port.
        for (const char *next : {"ED_Pfad", "ED_Servername", "ED_Serverport"}) {
            QCOMPARE(QApplication::focusWidget(), edit(&dialog, next));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void portTakesDigitsOnly()
    {
        ShopHome home;
        TDlg_DabaServerEdit dialog;
        dialog.show();
        QLineEdit *port = edit(&dialog, "ED_Serverport");
        // Characters other than digits are dropped, so "30a5 x0-" becomes "3050".
        typeInto(port, "30a5 x0-");
        QCOMPARE(port->text(), QStringLiteral("3050"));
    }

    // The main INI receives the port getter's value: 35353 when none is stored or the field was
    // cleared; a cleared port stays empty in the environment, which then means the local file.
    void savingWithoutPortWrites35353_data()
    {
        QTest::addColumn<bool>("clearField");
        QTest::newRow("kein Port gespeichert") << false;
        QTest::newRow("Feld geleert") << true;
    }

    void savingWithoutPortWrites35353()
    {
        QFETCH(bool, clearField);
        ShopHome home;
        MessageBox::Recorder boxes;
        TDlg_DabaServerEdit dialog;
        dialog.show();
        QLineEdit *port = edit(&dialog, "ED_Serverport");
        // The port field shows 35353 when nothing is stored.
        QCOMPARE(port->text(), QStringLiteral("35353"));
        typeInto(edit(&dialog, "ED_Servername"), "srv");
        if (clearField)
            port->clear();
        click(&dialog, "BTN_Speichern");

        // If a message box was shown, its texts are printed with the failure.
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(ShownTexts(boxes).join(" | ")));
        // Speichern leaves the dialog open.
        QVERIFY(dialog.isVisible());
        QCOMPARE(IniFile(mainIni(home)).readString("DabaServer", "Port", {}), QStringLiteral("35353"));
        QCOMPARE(IniFile(mainIni(home)).readString("DabaServer", "Name", {}), QStringLiteral("srv"));
        const QString zugriff = AppEnvironment().Get_DabaZugriffStr(1);
        // When the field keeps 35353 it is stored and the server prefix appears. When the field is
        // cleared the stored port is empty, so the access string is the local path, although the
        // INI still got 35353.
        QCOMPARE(zugriff.startsWith("srv/35353:"), !clearField);
        QVERIFY(zugriff.endsWith("MELVORIS3.FDB"));
    }

    // Without a user data path the dialog shows the current company's local folder; saving stores
    // what the field holds, with a final delimiter, as the one folder of every company.
    void savingStoresTheFolder_data()
    {
        QTest::addColumn<bool>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "<M2>": the local folder of company 2
        QTest::newRow("gezeigter Ordner") << false << QString() << "<M2>";
        QTest::newRow("ohne Trenner") << true << "/srv/optik"
                                      << "/srv/optik/";
        QTest::newRow("mit Trenner") << true << "/srv/optik/"
                                     << "/srv/optik/";
        QTest::newRow("leer") << true << QString() << QString();
    }

    void savingStoresTheFolder()
    {
        QFETCH(bool, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ShopHome home;
        // "<M2>" is replaced by the real folder of company 2 under this home.
        stored.replace("<M2>", home.dataRoot() + "M2/");
        // Company 2 is chosen so that the folder shown by default is M2 and not the M1 that
        // CheckAppPath made.
        Mandant().MandantData.MandantNummer = 2;
        MessageBox::Recorder boxes;
        TDlg_DabaServerEdit dialog;
        dialog.show();
        QCOMPARE(edit(&dialog, "ED_Pfad")->text(), home.dataRoot() + "M2/");
        if (type)
            typeInto(edit(&dialog, "ED_Pfad"), typed);
        click(&dialog, "BTN_Speichern");

        QVERIFY2(boxes.shown.isEmpty(), qPrintable(ShownTexts(boxes).join(" | ")));
        const TAppEnvironment &env = AppEnvironment();
        QCOMPARE(env.Get_UserDataPath(), stored);
        QCOMPARE(IniFile(mainIni(home)).readString("Datenpfad", "Name", "(fehlt)"), stored);
        // An empty stored path leaves the per-company folders in use, so the shared folder is
        // checked only when a path was stored.
        if (!stored.isEmpty()) {
            QCOMPARE(env.Get_Datenbankpfad(1), stored);
            QCOMPARE(env.Get_Datenbankpfad(2), stored);
        }
    }

    void personalisationFormFollowsTheDesign()
    {
        ShopHome home;
        TDlg_Personalisierung dialog;
        QCOMPARE(dialog.size(), QSize(350, 181));
        QCOMPARE(dialog.font().family(), QStringLiteral("Segoe UI"));
        auto *hint = FindWidget<QLabel>(&dialog, "LBL_Hinweis");
        // The double spaces are part of the expected caption, and the comparison is exact.
        QCOMPARE(
            hint->text(),
            QStringLiteral("Geben Sie den Benutzernamen für  die  Kommunikation mit dem Smartphone ein"));
        QCOMPARE(placeIn(&dialog, hint), QRect(27, 8, 274, 40));
        QVERIFY(hint->wordWrap());
        QCOMPARE(hint->alignment(), Qt::AlignCenter);
        QLineEdit *name = edit(&dialog, "ED_Benutzername");
        auto *label = FindWidget<QLabel>(&dialog, "LBL_Benutzername");
        QCOMPARE(label->text(), QStringLiteral("Benutzername"));
        QCOMPARE(label->buddy(), name);
        QCOMPARE(placeIn(&dialog, label).topLeft(), QPoint(30, 72));
        QCOMPARE(placeIn(&dialog, name), QRect(139, 70, 162, 22));
        QVERIFY(!name->hasFrame());
        QCOMPARE(placeIn(&dialog, FindWidget(&dialog, "BTN_Speichern")), QRect(10, 131, 160, 40));
        QCOMPARE(placeIn(&dialog, FindWidget(&dialog, "BTN_Schliessen")), QRect(180, 131, 160, 40));
    }

    // Twenty characters are taken, a twenty-first cannot be typed; the name reaches the environment
    // and the main INI.
    void userNameTakesTwentyCharacters()
    {
        ShopHome home;
        AppEnvironment().Set_Lizenzcode("Alt");
        MessageBox::Recorder boxes;
        TDlg_Personalisierung dialog;
        dialog.show();
        QLineEdit *name = edit(&dialog, "ED_Benutzername");
        QCOMPARE(name->text(), QStringLiteral("Alt"));
        const QString twenty = "FilialeNordstadt1234";
        // Twenty-one characters are typed and the twenty-first is dropped.
        typeInto(name, twenty + "5");
        QCOMPARE(name->text(), twenty);
        click(&dialog, "BTN_Speichern");
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(ShownTexts(boxes).join(" | ")));
        // Saving leaves the personalisation dialog open too.
        QVERIFY(dialog.isVisible());
        QCOMPARE(AppEnvironment().Get_Lizenzcode(), twenty);
        QCOMPARE(IniFile(mainIni(home)).readString("Benutzer", "Name", {}), twenty);
    }

    // Each dialog writes its own keys from the environment and the others as the file holds them when
    // "Speichern" is pressed, so a hand edit made while the dialog was open survives.
    void handEditOfTheMainIniSurvives_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("Personalisierung")
            << "Personalisierung"
            << "ED_Benutzername"
            << "Neu"
            << QStringList{"Mandant/Nummer=4", "Benutzer/Name=Neu", "Datenpfad/Name=/hand/",
                           "DabaServer/Name=handsrv", "DabaServer/Port=3050"};
        QTest::newRow("Datenbankserver")
            << "Datenbankserver"
            << "ED_Servername"
            << "neusrv"
            << QStringList{"Mandant/Nummer=4", "Benutzer/Name=Hand", "Datenpfad/Name=/start/",
                           "DabaServer/Name=neusrv", "DabaServer/Port=3051"};
    }

    void handEditOfTheMainIniSurvives()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, written);
        ShopHome home;
        TAppEnvironment &env = AppEnvironment();
        // These values sit in the environment before the dialog opens and differ from those the
        // file gets later. That way each written key shows whether it came from the environment or
        // from the file.
        env.Set_Lizenzcode("Start");
        env.Set_UserDataPath("/start/");
        env.Set_DabaServerName("startsrv");
        env.Set_DabaServerPort("3051");
        TempHome::writeFile(mainIni(home), "[Mandant]\r\nNummer=1\r\n[Benutzer]\r\nName=Start\r\n");
        MessageBox::Recorder boxes;
        const std::unique_ptr<TDialogBase> shown = makeDialog(dialog);
        shown->show();
        // The file is rewritten after the dialog is shown, so the expected values can only come
        // from a read made when Speichern is pressed. The personalisation row keeps everything but
        // Benutzer/Name from this file. The server row writes the server, port and path from its
        // fields and keeps Benutzer/Name and Mandant/Nummer from the file.
        TempHome::writeFile(mainIni(home), "[Mandant]\r\nNummer=4\r\n[Benutzer]\r\nName=Hand\r\n"
                                           "[Datenpfad]\r\nName=/hand/\r\n"
                                           "[DabaServer]\r\nName=handsrv\r\nPort=3050\r\n"
                                           "[DabaSettings]\r\nFile1=libfoo.so\r\n");
        typeInto(edit(shown.get(), field), typed);
        click(shown.get(), "BTN_Speichern");

        QVERIFY2(boxes.shown.isEmpty(), qPrintable(ShownTexts(boxes).join(" | ")));
        QCOMPARE(mainKeys(home), written);
        // A section that neither dialog writes is kept unchanged.
        QCOMPARE(IniFile(mainIni(home)).readString("DabaSettings", "File1", {}), QStringLiteral("libfoo.so"));
    }

    // "Schliessen" leaves the environment and the file as they were.
    void closingDoesNotSave_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::newRow("Personalisierung") << "Personalisierung"
                                          << "ED_Benutzername";
        QTest::newRow("Datenbankserver") << "Datenbankserver"
                                         << "ED_Servername";
    }

    void closingDoesNotSave()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        ShopHome home;
        const std::unique_ptr<TDialogBase> shown = makeDialog(dialog);
        shown->show();
        typeInto(edit(shown.get(), field), "geaendert");
        click(shown.get(), "BTN_Schliessen");
        QVERIFY(!shown->isVisible());
        // No main INI was written at all, and the environment still holds the empty values it
        // started with.
        QVERIFY(!QFile::exists(mainIni(home)));
        QCOMPARE(AppEnvironment().Get_Lizenzcode(), QString());
        QCOMPARE(AppEnvironment().Get_DabaServerName(), QString());
    }

    // A main INI that cannot be read as a whole is not written; the error is shown, the environment
    // already holds the new value.
    void unreadableMainIniIsReported()
    {
        ShopHome home;
        // "4x" is not an integer, so the file cannot be read as a whole.
        TempHome::writeFile(mainIni(home), "[Mandant]\r\nNummer=4x\r\n");
        MessageBox::Recorder boxes;
        TDlg_Personalisierung dialog;
        dialog.show();
        typeInto(edit(&dialog, "ED_Benutzername"), "Neu");
        click(&dialog, "BTN_Speichern");
        // Exactly one box is shown, and it holds the reading error.
        QCOMPARE(ShownTexts(boxes), QStringList{"'4x' ist kein gültiger Integerwert"});
        // The environment takes the new name before the file is read, so it holds the name even
        // though writing failed.
        QCOMPARE(AppEnvironment().Get_Lizenzcode(), QStringLiteral("Neu"));
        // The file keeps its bytes unchanged.
        QCOMPARE(TempHome::readFile(mainIni(home)), QByteArray("[Mandant]\r\nNummer=4x\r\n"));
    }

    void infoShowsItsFixedTexts()
    {
        ShopHome home;
        TDlg_Info dialog;
        QCOMPARE(dialog.size(), QSize(354, 236));
        // Each tuple holds the label's name, its text, its font size in pixels and its top in the
        // dialog.
        const QList<std::tuple<QString, QString, int, int>> lines{
            {"LBL_Progname", "Tarvix", 21, 17},
            {"LBL_Version", "Version 1.0.1  (07/2022)", 16, 48},
            {"LBL_Rechte", "Copyright © 2022 Tarvix", 13, 82},
            {"LBL_Hersteller", "Tarvix", 13, 105},
            {"LBL_Internet", "https://www.tarvix.de", 13, 129},
            {"LBL_Email", "info@tarvix.de", 13, 148},
        };
        for (const auto &[name, text, pixels, top] : lines) {
            auto *label = FindWidget<QLabel>(&dialog, name);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(label->font().pixelSize(), pixels);
            QCOMPARE(placeIn(&dialog, label).top(), top);
            // Every label stays between the picture's right edge at 121 and the dialog's width of
            // 354.
            QVERIFY(placeIn(&dialog, label).left() >= 124);
            QVERIFY(placeIn(&dialog, label).right() < 354);
        }
        auto *picture = FindWidget<QLabel>(&dialog, "IMG_Programm");
        QCOMPARE(placeIn(&dialog, picture), QRect(2, 28, 120, 120));
        QCOMPARE(picture->pixmap().size(), QSize(120, 120));
        QVERIFY(picture->hasScaledContents());
        const QImage image = picture->pixmap().toImage();
        // An opaque pixel in the middle shows that the picture was drawn.
        QCOMPARE(image.pixelColor(60, 60).alpha(), 255); // drawn, not empty
        QCOMPARE(placeIn(&dialog, FindWidget(&dialog, "BTN_Schliessen")), QRect(97, 186, 160, 40));

        dialog.show();
        click(&dialog, "BTN_Schliessen");
        QVERIFY(!dialog.isVisible());
    }

    // The settings commands of the main window open their dialogs modally.
    void mainWindowOpensTheDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Menü Datenbankserver") << "SUB_Datenbankserver"
                                              << "Datenbankserver";
        QTest::newRow("Menü Personalisierung") << "SUB_Personalisierung"
                                               << "Personalisierung";
        QTest::newRow("Knopf Personalisierung") << "BTN_Personalisierung"
                                                << "Personalisierung";
        QTest::newRow("Menü Info") << "SUB_Info"
                                   << "Info";
    }

    void mainWindowOpensTheDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        ShopHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        // The main form is read through Forms() only after TAppObjects has been constructed.
        TFRM_Main *main = Forms().FRM_Main;
        QString opened;
        QTimer closer; // lives no longer than what it records into
        closer.setSingleShot(true);
        // The dialog's own modal loop runs this handler: it records the title and closes the
        // dialog, which lets the command return. When no modal dialog is up, opened stays empty.
        connect(&closer, &QTimer::timeout, [&opened] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = dialog->windowTitle();
            dialog->close();
        });
        // A zero interval fires once events are processed, and the first chance for that comes
        // inside the modal dialog's loop.
        closer.start(0);
        // Menu commands are actions found by name, and they must be visible and enabled. A name
        // with no action is taken to be a button and clicked.
        if (auto *action = main->findChild<QAction *>(command)) {
            QVERIFY(action->isVisible());
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            QTest::mouseClick(FindWidget(main, command), Qt::LeftButton);
        }
        // Only a modal dialog sets the title, so a dialog opened some other way leaves opened
        // empty and fails here.
        QCOMPARE(opened, caption);
    }
};

TARVIX_TEST_MAIN(TestDlgServerDialogs)
#include "tst_dlg_serverdialogs.moc"
