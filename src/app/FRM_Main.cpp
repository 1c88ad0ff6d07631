/*
 * Builds the borderless start window from fixed pixel geometry: a gradient header with logo,
 * title, close image and company label, a tool bar whose buttons pop up the menus listed in kMenu,
 * and six command buttons on a navigation panel. Construction lays these out, then runs the
 * start-up, which reads the main INI, loads the company's files and opens the database, recording
 * driver and database failures in flags. The first activation reopens the dialogs of the last run,
 * offers the journal and reports those flags once. Closing saves the placement, asks about unsaved
 * customer and order data, and is refused when a save fails.
 */
#include "FRM_Main.h"

#include "app/DialogBase.h"
#include "app/Forms.h"
#include "app/ImageModule.h"
#include "app/JournalAngebot.h"
#include "app/Meldung.h"
#include "app/ScreenPlacement.h"
#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "config/Dlg_DabaServerEdit.h"
#include "config/Dlg_Info.h"
#include "config/Dlg_MandantEdit.h"
#include "config/Dlg_Personalisierung.h"
#include "config/INIWindowsObject.h"
#include "config/Mandant.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_KundenSuche.h"
#include "customers/Dlg_Kundenliste.h"
#include "data/Daba.h"
#include "masterlists/Dlg_Brillenart.h"
#include "masterlists/Dlg_FassungHersteller.h"
#include "masterlists/Dlg_FassungLinie.h"
#include "masterlists/Dlg_FassungModell.h"
#include "masterlists/Dlg_GlasBezeichnung.h"
#include "masterlists/Dlg_GlasHersteller.h"
#include "masterlists/Dlg_GlasVerguetung.h"
#include "masterlists/MasterLists.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Dlg_NummernkreisEdit.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "platform/EnterKeyFilter.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"
#include "platform/WindowDrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <vector>

namespace {

// The window has this fixed size; the header takes rows 0 to 79, the tool bar rows 80 to 106 and
// the navigation panel rows 107 to 349, so 80 + 27 + 243 fills the 350.
constexpr int kWidth = 560;
constexpr int kHeight = 350;
// Gap between the company label's right edge and the window's right edge, used for its first
// position and again by Show_Mandant when it right-aligns the label.
constexpr int kMandantRightMargin = 14;
const QColor kCommandButtonFace(0, 128, 255);

// Sets the size in pixels, not points, so text size fits the pixel positions used for every widget
// of this window.
QFont tahoma(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// The application data folder followed by the main INI's file name; ReadMainPlacement and
// SaveMainPlacement both use it with the section "Settings".
QString mainINIFile()
{
    return AppEnvironment().AppDataPath() + TAppEnvironment::Get_MainINIDateiname();
}

// A null dialog is passed by; raise and activateWindow bring a dialog that is already open to the
// front instead of leaving it behind other windows.
void showModeless(QDialog *dialog)
{
    if (!dialog)
        return;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// exec blocks until the dialog is closed, so the caller's following steps run only afterwards; a
// null dialog is passed by.
void showModal(QDialog *dialog)
{
    if (dialog)
        dialog->exec();
}

using Handler = void (TFRM_Main::*)();

// A menu item; one without a handler belongs to a wider product and stays hidden and inert.
struct MenuItem {
    const char *name;
    const char *caption;
    // Index into the image module's images, turned into the action's icon by imageListIcon.
    int icon;
    Handler handler;
};

struct TopMenu {
    const char *name;
    const char *caption;
    // False hides the top menu's tool bar button and both hides and disables its menu action, as
    // happens for Lager.
    bool visible;
    std::vector<MenuItem> items;
};

// Drives buildMenu: each top menu, in this order, becomes a tool bar button with its menu, and
// each item becomes an action whose object name is the item's name. SUB_KundeBearbeiten,
// SUB_KundeLoeschen and SUB_Kundenliste all end in the customer list.
const TopMenu kMenu[] = {
    {"MEN_Kunden",
     "Kunden",
     true,
     {
         {"SUB_NeuerKunde", "Neuer Kunde", 12, &TFRM_Main::SUB_NeuerKundeClick},
         {"SUB_KundeBearbeiten", "Kunde bearbeiten", 13, &TFRM_Main::SUB_KundeBearbeitenClick},
         {"SUB_KundeLoeschen", "Kunde löschen", 36, &TFRM_Main::SUB_KundeLoeschenClick},
         {"SUB_Kundenliste", "Kundenliste", 16, &TFRM_Main::SUB_KundenlisteClick},
     }},
    {"MEN_Brillen",
     "Brillen",
     true,
     {
         {"SUB_Auftraege", "Neuer Auftrag", 32, nullptr},
         {"SUB_Auftragsliste", "Auftragsliste", 39, nullptr},
         {"SUB_Bearbeiter", "Konfiguration Bearbeiter", 48, nullptr},
         {"SUB_Brillenart", "Konfiguration Brillenart", 48, &TFRM_Main::SUB_BrillenartClick},
         {"SUB_Glashersteller", "Konfiguration Glashersteller ", 48, &TFRM_Main::SUB_GlasherstellerClick},
         {"SUB_Glasbezeichnung", "Konfiguration Glasbezeichnung", 48, &TFRM_Main::SUB_GlasbezeichnungClick},
         {"SUB_Glasverguetung", "Konfiguration Glasvergütung", 48, &TFRM_Main::SUB_GlasverguetungClick},
         {"SUB_Glaslieferanten", "Glaslieferanten", 45, nullptr},
         {"SUB_Glasbestellung", "Glasbestellung", 39, nullptr},
         {"KonfigurationFassungshersteller1", "Konfiguration Fassungshersteller", 48,
          &TFRM_Main::KonfigurationFassungshersteller1Click},
         {"KonfigurationFassungslinie1", "Konfiguration Fassungslinie", 48,
          &TFRM_Main::KonfigurationFassungslinie1Click},
         {"KonfigurationFassungsmodell1", "Konfiguration Fassungsmodell", 48,
          &TFRM_Main::KonfigurationFassungsmodell1Click},
     }},
    {"MEN_Lager",
     "Lager",
     false,
     {
         {"SUB_Fassungen", "Lager Brillenfassungen", 30, nullptr},
         {"SUB_Hersteller", "Konfiguration Fassungshersteller", 48, nullptr},
         {"SUB_Fassungslinie", "Konfiguration Fassungslinie", 48, nullptr},
         {"SUB_Fassungsmodell", "Konfiguration Fassungsmodell", 48, nullptr},
         {"SUB_Warengruppe", "Konfiguration Warengruppen", 48, nullptr},
         {"SUB_Handelsware", "Lager Handelsware", 31, nullptr},
     }},
    {"MEN_Einstellungen",
     "Einstellungen",
     true,
     {
         {"SUB_Mandanten", "Stammdaten", 18, &TFRM_Main::SUB_MandantenClick},
         {"SUB_Personalisierung", "Personalisierung", 27, &TFRM_Main::SUB_PersonalisierungClick},
         {"SUB_Nummernkreise", "Nummernkreise", 33, &TFRM_Main::SUB_NummernkreiseClick},
         {"SUB_OffeneRechnungen", "Offene Rechnungen", 29, nullptr},
         {"SUB_Liefebedingungen", "Lieferbedingungen", 38, nullptr},
         {"SUB_Zahlungsbedingungen", "Zahlungsbedingungen", 20, nullptr},
         {"SUB_Datenbankserver", "Datenbankserver", 34, &TFRM_Main::SUB_DatenbankserverClick},
         {"SUB_Info", "Info", 21, &TFRM_Main::SUB_InfoClick},
     }},
};

// Gives an empty icon while no image module is set, so menus and buttons can be built without one.
QIcon imageListIcon(int index)
{
    return ImageModule() ? ImageModule()->icon(index) : QIcon();
}

} // namespace

// Frameless, so the window has no system title bar; closing and moving go through IMG_Ende and the
// drag in eventFilter. The widgets are built before FormCreate, because the start-up calls
// Show_Mandant, which needs LBL_Mandant.
TFRM_Main::TFRM_Main(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FRM_Main"));
    setFixedSize(kWidth, kHeight);
    setFont(tahoma(16));
    setWindowTitle(QStringLiteral("Tarvix"));
    setWindowIcon(TImageModule::logo(64));
    m_drag = new WindowDrag(this);
    buildHeader();
    buildMenu();
    buildNavigation();
    FormCreate();
}

// Takes the application-wide Enter key filter installed by FormCreate off the application again.
TFRM_Main::~TFRM_Main()
{
    if (AppOnMessage)
        qApp->removeEventFilter(AppOnMessage);
}

// ---- Layout --------------------------------------------------------------------------------------

void TFRM_Main::buildHeader()
{
    // Every header widget gets this window as its event filter, so a mouse press on any of them
    // reaches eventFilter, which chooses between closing, editing the company and dragging.
    PAN_Header = new GradientPanel(Colors::cornflowerBlue(), Colors::buttonFace(), this);
    PAN_Header->setObjectName(QStringLiteral("PAN_Header"));
    PAN_Header->setGeometry(0, 0, kWidth, 80);
    PAN_Header->installEventFilter(this);

    IMG_Logo = new QLabel(PAN_Header);
    IMG_Logo->setObjectName(QStringLiteral("IMG_Logo"));
    IMG_Logo->setGeometry(10, 10, 32, 32);
    IMG_Logo->setAlignment(Qt::AlignCenter);
    IMG_Logo->setPixmap(TImageModule::logo());
    IMG_Logo->installEventFilter(this);

    LBL_Header = new QLabel(QStringLiteral("Tarvix"), PAN_Header);
    LBL_Header->setObjectName(QStringLiteral("LBL_Header"));
    LBL_Header->setFont(tahoma(19));
    LBL_Header->move(56, 13);
    LBL_Header->adjustSize();
    LBL_Header->installEventFilter(this);

    // Right-hand end of the header: 520 + 32 leaves 8 pixels to the window's 560.
    IMG_Ende = new QLabel(PAN_Header);
    IMG_Ende->setObjectName(QStringLiteral("IMG_Ende"));
    IMG_Ende->setGeometry(520, 10, 32, 32);
    IMG_Ende->setPixmap(TImageModule::closeImage());
    IMG_Ende->setCursor(Qt::PointingHandCursor);
    IMG_Ende->installEventFilter(this);

    // Text and final position come from Show_Mandant; until then the empty label sits at the right
    // margin.
    LBL_Mandant = new QLabel(PAN_Header);
    LBL_Mandant->setObjectName(QStringLiteral("LBL_Mandant"));
    LBL_Mandant->setFont(tahoma(16));
    LBL_Mandant->setCursor(Qt::PointingHandCursor);
    QPalette palette = LBL_Mandant->palette();
    palette.setColor(QPalette::WindowText, Colors::maroon());
    LBL_Mandant->setPalette(palette);
    LBL_Mandant->move(kWidth - kMandantRightMargin, 58);
    LBL_Mandant->installEventFilter(this);
}

// Creates a menu and the tool bar button that pops it up on press. Each button goes right of the
// buttons already visible, 101 pixels apart: Kunden at 0, Brillen at 101, Lager at 202 but hidden,
// and Einstellungen also at 202, because the hidden Lager button is not counted.
QMenu *TFRM_Main::addTopMenu(const QString &name, const QString &caption, bool visible)
{
    auto *menu = new QMenu(caption, this);
    menu->setObjectName(name);
    // MEN_Main collects the menus in creation order, which is kMenu's order.
    MEN_Main.append(menu);

    auto *button = new QToolButton(TB_Menu);
    button->setObjectName(QStringLiteral("TB_") + name);
    button->setText(caption);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // The menu is worked with the mouse; the keyboard stays with the command buttons.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(tahoma(16));
    button->setStyleSheet(QStringLiteral("QToolButton { color: rgb(0, 0, 128); padding: 0; }"
                                         "QToolButton::menu-indicator { image: none; }"));
    button->setFixedSize(101, 27);
    // Counts the other buttons on the tool bar that are not hidden; this button itself is left out
    // because it was just created.
    int visibleButtons = 0;
    for (QToolButton *other : TB_Menu->findChildren<QToolButton *>()) {
        if (other != button && !other->isHidden())
            ++visibleButtons;
    }
    button->move(visibleButtons * 101, 0);
    button->setVisible(visible);
    menu->menuAction()->setVisible(visible);
    return menu;
}

void TFRM_Main::addMenuItem(QMenu *menu, const QString &name, const QString &caption, int icon,
                            void (TFRM_Main::*handler)())
{
    // The command runs wrapped by Guarded, as command buttons and header clicks do, and is called
    // on this window through its member pointer.
    QAction *action = menu->addAction(imageListIcon(icon), caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
}

void TFRM_Main::addHiddenMenuItem(QMenu *menu, const QString &name, const QString &caption, int icon)
{
    // Commands of a wider product that this program does not offer: present, hidden and inert.
    QAction *action = menu->addAction(imageListIcon(icon), caption);
    action->setObjectName(name);
    action->setVisible(false);
    action->setEnabled(false);
}

// The tool bar is a plain widget in row 80, filled with the button face colour; its menus are made
// from kMenu in order, items with a handler as working actions and items without one as hidden
// ones.
void TFRM_Main::buildMenu()
{
    TB_Menu = new QWidget(this);
    TB_Menu->setObjectName(QStringLiteral("TB_Menu"));
    TB_Menu->setGeometry(0, 80, kWidth, 27);
    TB_Menu->setAutoFillBackground(true);
    QPalette palette = TB_Menu->palette();
    palette.setColor(QPalette::Window, Colors::buttonFace());
    TB_Menu->setPalette(palette);
    TB_Menu->installEventFilter(this);

    for (const TopMenu &top : kMenu) {
        QMenu *menu = addTopMenu(QString::fromLatin1(top.name), QString::fromUtf8(top.caption), top.visible);
        for (const MenuItem &item : top.items) {
            if (item.handler)
                addMenuItem(menu, QString::fromLatin1(item.name), QString::fromUtf8(item.caption), item.icon,
                            item.handler);
            else
                addHiddenMenuItem(menu, QString::fromLatin1(item.name), QString::fromUtf8(item.caption),
                                  item.icon);
        }
        // A top menu marked invisible also has its action disabled, not only hidden.
        menu->menuAction()->setEnabled(top.visible);
    }
}

// Every command button is 160 by 73 on the navigation panel; the columns at x 20, 200 and 380
// leave 20 pixels between buttons, and the last one ends 20 pixels before 560.
FlatButton *TFRM_Main::addCommandButton(const QString &name, const QString &caption, const QPoint &pos,
                                        int icon, void (TFRM_Main::*handler)())
{
    auto *button = new FlatButton(caption, kCommandButtonFace, PAN_Navigation);
    button->setObjectName(name);
    button->setGeometry(QRect(pos, QSize(160, 73)));
    button->setFont(tahoma(19));
    button->setIcon(imageListIcon(icon));
    button->setFocusFrame(Colors::navy(), 4);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &FlatButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    return button;
}

void TFRM_Main::buildNavigation()
{
    // The navigation panel fills the rest of the window below the tool bar: from row 107, 243
    // high.
    PAN_Navigation = new GradientPanel(Colors::buttonFace(), Colors::gold(), this);
    PAN_Navigation->setObjectName(QStringLiteral("PAN_Navigation"));
    PAN_Navigation->setGeometry(0, 107, kWidth, 243);
    PAN_Navigation->installEventFilter(this);

    BTN_KundenSuche = addCommandButton(QStringLiteral("BTN_KundenSuche"), QStringLiteral("Kunden Suche "),
                                       {20, 44}, TImageModule::Suche, &TFRM_Main::BTN_KundenSucheClick);
    BTN_Kundenliste =
        addCommandButton(QStringLiteral("BTN_Kundenliste"), QStringLiteral("  Kunden   Liste     "),
                         {200, 44}, TImageModule::Kundenliste, &TFRM_Main::BTN_KundenlisteClick);
    BTN_NeuerKunde = addCommandButton(QStringLiteral("BTN_NeuerKunde"), QStringLiteral("Neuer  Kunde"),
                                      {380, 44}, TImageModule::NeuerKunde, &TFRM_Main::BTN_NeuerKundeClick);
    BTN_Stammdaten = addCommandButton(QStringLiteral("BTN_Stammdaten"), QStringLiteral("Stamm- daten  "),
                                      {20, 143}, TImageModule::Stammdaten, &TFRM_Main::BTN_StammdatenClick);
    BTN_Personalisierung =
        addCommandButton(QStringLiteral("BTN_Personalisierung"), QStringLiteral("Personali- sierung  "),
                         {200, 144}, TImageModule::Personalisierung, &TFRM_Main::BTN_PersonalisierungClick);
    BTN_Beenden = addCommandButton(QStringLiteral("BTN_Beenden"), QStringLiteral("Beenden"), {380, 144},
                                   TImageModule::Schliessen, &TFRM_Main::BTN_BeendenClick);
    // Only the two settings buttons keep the arrow cursor.
    BTN_Stammdaten->unsetCursor();
    BTN_Personalisierung->unsetCursor();
    // Enter at start opens the customer search.
    BTN_KundenSuche->setFocus();
}

// ---- Company label -------------------------------------------------------------------------------

void TFRM_Main::Show_Mandant()
{
    // Shows the company field, or the Name field when the company field is empty, right-aligned: a
    // label 120 wide moves to x 560 - 120 - 14 = 426 and keeps its height of 58.
    const TMandantData &data = Mandant().MandantData;
    LBL_Mandant->setText(data.Firma);
    if (LBL_Mandant->text().isEmpty())
        LBL_Mandant->setText(data.Name);
    LBL_Mandant->adjustSize();
    LBL_Mandant->move(width() - LBL_Mandant->width() - kMandantRightMargin, LBL_Mandant->y());
}

// ---- Start-up ------------------------------------------------------------------------------------

void TFRM_Main::FormCreate()
{
    // The flags are reset before anything can fail; melvoris_proginit set to true makes the first
    // activation reopen windows and offer the journal.
    dabatreiber_error = false;
    dabaexists_error = false;
    melvoris_proginit = true;
    // Installed on the whole application, so the filter sees key events for every window, not only
    // this one.
    AppOnMessage = new EnterKeyFilter(this);
    qApp->installEventFilter(AppOnMessage);
    // Without the folders or the main INI, which names the company, the start-up ends there and the
    // program runs on with what was done. A company, number range or print settings file that cannot
    // be read is reported and passed by, so that the database is opened all the same; what needs
    // the file refuses later with its reason.
    const bool mandantBekannt = RunGuardedOnce([this] {
        TStartup::CheckAppPath();
        ReadMainPlacement();
        // The company number read here selects which company's files the later steps load.
        m_mandantnummer = TStartup::ReadMainINI();
    });
    // Only when that block returned true does the start-up go on; otherwise m_mandantnummer keeps
    // its default of 1 and nothing else is loaded or opened.
    if (!mandantBekannt)
        return;
    RunGuardedOnce([this] { TStartup::LoadMandant(m_mandantnummer); });
    // Runs even when loading the company failed, with whatever data Mandant then holds.
    Show_Mandant();
    RunGuardedOnce([this] { TStartup::LoadNummernkreis(m_mandantnummer); });
    RunGuardedOnce([this] { TStartup::LoadDruckvorschau(m_mandantnummer); });
    // Master lists and database share one guard, so a failure while loading the lists also skips
    // opening the database and leaves both error flags false.
    RunGuardedOnce([this] {
        TStartup::LoadMasterLists(m_mandantnummer);
        OpenDatabase();
    });
}

// Driver missing gives dabatreiber_error true and dabaexists_error false; driver present but
// database missing gives false and true; both present clears both.
void TFRM_Main::OpenDatabase()
{
    // The database test is made only when the driver test passed, so at most one of the two
    // messages appears at the first activation.
    const TDabaStartup result = Daba().StartUp(TStartup::DabaZugang(m_mandantnummer));
    dabatreiber_error = !result.DabaTreiberOk;
    dabaexists_error = result.DabaTreiberOk && !result.DabaExistsOk;
}

// Only the stored x and y are read; the empty QSize, together with the window's own size, lets
// PlaceOnScreen keep the fixed size.
void TFRM_Main::ReadMainPlacement()
{
    // The stored size is not used: the window has its designed size.
    const TINIWindowsObject MainINIWinObject(mainINIFile(), QStringLiteral("Settings"));
    PlaceOnScreen(this, QPoint(MainINIWinObject.Get_xpos(), MainINIWinObject.Get_ypos()), QSize(), size());
}

// ---- First activation ----------------------------------------------------------------------------

void TFRM_Main::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not every window system activates a new window; the first activation must happen all the same.
    if (melvoris_proginit)
        QTimer::singleShot(0, this, &TFRM_Main::FormActivate);
}

void TFRM_Main::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Every activation calls FormActivate; after the first one it only reports error flags that
    // are still set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFRM_Main::FormActivate()
{
    // The flag is cleared before ReopenWindows and the journal offer, so an activation caused by
    // the dialogs they show does not run them a second time.
    if (melvoris_proginit) {
        melvoris_proginit = false;
        ReopenWindows();
        RunGuarded([this] { Journal_Anbieten(this); });
    }
    ReportStartupErrors();
}

void TFRM_Main::ReopenWindows()
{
    const TAppEnvironment &env = AppEnvironment();
    // Placement files lie in the company's own folder, chosen by its company number.
    const QString folder = env.AppDataPath() + env.Get_MandantDirname(Mandant().MandantData.MandantNummer);
    struct Reopen {
        TDialogBase *dialog;
        QString file;
        QString section;
    };
    // Both customer windows read the customer INI, in different sections; the order dialog reads
    // the order INI.
    const Reopen windows[] = {
        {Forms().Dlg_KundenEdit, env.Get_KundenINIDateiname(), QStringLiteral("SettingsKundenEdit")},
        {Forms().Dlg_Kundenliste, env.Get_KundenINIDateiname(), QStringLiteral("SettingsKundenList")},
        {Forms().Dlg_AuftragEdit, env.Get_AuftragINIDateiname(), QStringLiteral("SettingsAuftragEdit")},
    };
    // A placement file that cannot be read was reported when its windows were made.
    RunGuardedOnce([&] {
        // One guard covers the whole loop, so a failure for one window also skips the windows
        // listed after it.
        for (const Reopen &window : windows) {
            const TINIWindowsObject placement(folder + window.file, window.section);
            // A missing dialog, or a placement whose status is not 1, leaves that window closed
            // while the loop goes on with the next.
            if (!window.dialog || placement.Get_status() != 1)
                continue;
            window.dialog->ApplyPlacement(placement);
            window.dialog->show();
        }
    });
}

void TFRM_Main::ReportStartupErrors()
{
    static const QString kAbbruch = QStringLiteral("Anwendung kann nicht ausgeführt werden!");
    // Each flag is cleared before its message is shown, so an activation while the message is open
    // does not show it again.
    if (dabatreiber_error) {
        dabatreiber_error = false;
        Meldung_Fehler(this, QStringLiteral("Fehler:  Datenbanktreiber nicht gefunden!"), kAbbruch);
    }
    if (dabaexists_error) {
        dabaexists_error = false;
        Meldung_Fehler(this, QStringLiteral("Fehler:  Datenbank nicht gefunden!"), kAbbruch);
    }
}

// ---- Shutdown ------------------------------------------------------------------------------------

void TFRM_Main::closeEvent(QCloseEvent *event)
{
    // A save that failed keeps the window open, so that the user can correct the data.
    const bool ends = RunGuarded([this] { FormClose(); });
    // Refusing the event keeps the window open; the event is accepted only when FormClose ran
    // through.
    event->setAccepted(ends);
    // Qt then closes every dialog still shown; each must still count as open at the next start.
    if (ends) {
        // Runs only for an accepted close, before Qt closes the dialogs itself.
        for (TDialogBase *dialog : findChildren<TDialogBase *>())
            dialog->ProgramEnds();
    }
}

void TFRM_Main::FormClose()
{
    // The placement is saved first, so it is written even when a save question later ends the
    // shutdown; master lists are freed and the database disconnected only after both questions.
    SaveMainPlacement();
    AskToSaveKundendaten();
    AskToSaveAuftragsdaten();
    FreeMasterLists();
    Daba().Disconnect();
}

// A save that fails raises and ends the shutdown here: the main window stays open with the data.
void TFRM_Main::AskToSaveKundendaten()
{
    // Asks only when the customer query is open and holds unsaved changes; answering no leaves
    // them unsaved and the shutdown goes on.
    if (!Daba().kunden_query.Active() || !Daba().kunden_query.Modified())
        return;
    if (Meldung_Frage(this, TMsgDlgType::mtInformation,
                      QStringLiteral("Sollen die Kundendaten gespeichert werden?")))
        Forms().Dlg_KundenEdit->Kunde_Speichern_Mustermann();
}

void TFRM_Main::AskToSaveAuftragsdaten()
{
    // Same rule for the order query: open with unsaved changes, or nothing is asked.
    if (!Daba().auftrag_query.Active() || !Daba().auftrag_query.Modified())
        return;
    if (Meldung_Frage(this, TMsgDlgType::mtInformation,
                      QStringLiteral("Sollen die Auftragsdaten gespeichert werden?")))
        Forms().Dlg_AuftragEdit->BTN_AuftragSpeichernClick();
}

void TFRM_Main::SaveMainPlacement()
{
    // The placement must never keep the program from ending: a file that cannot be read or written
    // is reported, and the shutdown goes on.
    RunGuarded([this] {
        // Width and height are written as 0, as ReadMainPlacement ignores the stored size.
        TINIWindowsObject MainINIWinObject(mainINIFile(), QStringLiteral("Settings"));
        MainINIWinObject.Set_xpos(x());
        MainINIWinObject.Set_ypos(y());
        MainINIWinObject.Set_width(0);
        MainINIWinObject.Set_height(0);
        MainINIWinObject.Write_Settings();
    });
}

// ---- Window drag ---------------------------------------------------------------------------------

bool TFRM_Main::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses are handled here; releases, moves and all other events go on to QWidget.
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    // The close image and the company label answer the left button only; any other button does
    // nothing there, not even move the window.
    const bool leftButton = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == IMG_Ende) {
        if (leftButton)
            RunGuarded([this] { IMG_EndeClick(); });
        return true;
    }
    if (watched == LBL_Mandant) {
        if (leftButton)
            RunGuarded([this] { LBL_MandantClick(); });
        return true;
    }
    // Header, logo, title, the tool bar and the navigation panel outside their buttons move the window.
    if (watched == PAN_Header || watched == IMG_Logo || watched == LBL_Header || watched == TB_Menu ||
        watched == PAN_Navigation) {
        // The drag starts from the press; returning true keeps the press from reaching the panel
        // or label.
        m_drag->begin(static_cast<QMouseEvent *>(event));
        return true;
    }
    // Presses on widgets not listed above, such as the command buttons, reach them as usual.
    return QWidget::eventFilter(watched, event);
}

// ---- Commands ------------------------------------------------------------------------------------

void TFRM_Main::BTN_KundenSucheClick()
{
    // Modeless, so the main window stays usable while the search is open.
    showModeless(Forms().Dlg_KundenSuche);
}

void TFRM_Main::BTN_KundenlisteClick()
{
    showModeless(Forms().Dlg_Kundenliste);
}

void TFRM_Main::BTN_NeuerKundeClick()
{
    TDlg_KundenEdit *kundenEdit = Forms().Dlg_KundenEdit;
    // A new customer already pending is shown again, not started twice.
    if (kundenEdit->neuerkunde) {
        showModeless(kundenEdit);
        return;
    }
    // A new customer would move the shared cursor away from changes not yet saved.
    if (Daba().kunden_query.Modified()) {
        Meldung_Info(this, QStringLiteral("Zuerst Kundendaten speichern!"));
        return;
    }
    // Unsaved order data blocks a new customer in the same way as unsaved customer data.
    if (Daba().auftrag_query.Modified()) {
        Meldung_Info(this, QStringLiteral("Zuerst Auftragsdaten speichern!"));
        return;
    }
    // The dialog is prepared for a new customer only after both checks passed, and only then
    // shown.
    kundenEdit->Init_NeuerKunde();
    showModeless(kundenEdit);
}

// The dialog shows and writes the company's data: refused while its file cannot be read.
void TFRM_Main::BTN_StammdatenClick()
{
    Mandant().Check_Gelesen();
    // The label is refreshed before the modal dialog and again after it closes, so it shows any
    // company data the dialog saved.
    Show_Mandant();
    showModal(Forms().Dlg_MandantEdit);
    Show_Mandant();
}

void TFRM_Main::BTN_PersonalisierungClick()
{
    showModal(Forms().Dlg_Personalisierung);
}

void TFRM_Main::BTN_BeendenClick()
{
    // Goes through closeEvent, so the shutdown questions and placement saving run just as for the
    // close image.
    close();
}

void TFRM_Main::IMG_EndeClick()
{
    close();
}

// Clicking the company label does the same as the Stammdaten button, including its refusal when
// the company file is unread.
void TFRM_Main::LBL_MandantClick()
{
    BTN_StammdatenClick();
}

void TFRM_Main::SUB_NeuerKundeClick()
{
    BTN_NeuerKundeClick();
}

// Editing and deleting a customer both start from the customer list.
void TFRM_Main::SUB_KundeBearbeitenClick()
{
    BTN_KundenlisteClick();
}

void TFRM_Main::SUB_KundeLoeschenClick()
{
    BTN_KundenlisteClick();
}

void TFRM_Main::SUB_KundenlisteClick()
{
    BTN_KundenlisteClick();
}

void TFRM_Main::SUB_BrillenartClick()
{
    // The master list dialogs here and below open modally, blocking the main window until closed.
    showModal(Forms().Dlg_Brillenart);
}

void TFRM_Main::SUB_GlasherstellerClick()
{
    showModal(Forms().Dlg_GlasHersteller);
}

void TFRM_Main::SUB_GlasbezeichnungClick()
{
    showModal(Forms().Dlg_GlasBezeichnung);
}

void TFRM_Main::SUB_GlasverguetungClick()
{
    showModal(Forms().Dlg_GlasVerguetung);
}

void TFRM_Main::KonfigurationFassungshersteller1Click()
{
    showModal(Forms().Dlg_FassungHersteller);
}

void TFRM_Main::KonfigurationFassungslinie1Click()
{
    showModal(Forms().Dlg_FassungLinie);
}

void TFRM_Main::KonfigurationFassungsmodell1Click()
{
    showModal(Forms().Dlg_FassungModell);
}

void TFRM_Main::SUB_MandantenClick()
{
    BTN_StammdatenClick();
}

void TFRM_Main::SUB_PersonalisierungClick()
{
    BTN_PersonalisierungClick();
}

// The dialog shows and writes the number ranges: refused while their file cannot be read.
void TFRM_Main::SUB_NummernkreiseClick()
{
    TNummernkreisFile::Check_Gelesen(Nummernkreis());
    // Reached only when the check before it let the command go on.
    showModal(Forms().Dlg_NummernkreisEdit);
}

void TFRM_Main::SUB_DatenbankserverClick()
{
    showModal(Forms().Dlg_DabaServerEdit);
}

void TFRM_Main::SUB_InfoClick()
{
    showModal(Forms().Dlg_Info);
}
