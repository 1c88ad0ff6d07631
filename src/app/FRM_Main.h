#pragma once

#include <QList>
#include <QWidget>
#include <cstdint>

class EnterKeyFilter;
class FlatButton;
class GradientPanel;
class QLabel;
class QMenu;
class QToolButton;
class WindowDrag;

// The borderless start window: header with the company, the menu as a tool bar, six command buttons.
// Its creation runs the start-up, its first activation reopens the windows of the last run, its
// closing runs the shutdown.
class TFRM_Main : public QWidget {
    Q_OBJECT
public:
    explicit TFRM_Main(QWidget *parent = nullptr);
    ~TFRM_Main() override;

    void Show_Mandant();

    // Start-up flags: set during creation, reported and cleared at the first activation.
    bool dabatreiber_error = false;
    bool dabaexists_error = false;
    bool melvoris_proginit = false;

    void FormActivate();

    // Command handlers.
    void BTN_KundenSucheClick();
    void BTN_KundenlisteClick();
    void BTN_NeuerKundeClick();
    void BTN_StammdatenClick();
    void BTN_PersonalisierungClick();
    void BTN_BeendenClick();
    void IMG_EndeClick();
    void LBL_MandantClick();
    void SUB_NeuerKundeClick();
    void SUB_KundeBearbeitenClick();
    void SUB_KundeLoeschenClick();
    void SUB_KundenlisteClick();
    void SUB_BrillenartClick();
    void SUB_GlasherstellerClick();
    void SUB_GlasbezeichnungClick();
    void SUB_GlasverguetungClick();
    void KonfigurationFassungshersteller1Click();
    void KonfigurationFassungslinie1Click();
    void KonfigurationFassungsmodell1Click();
    void SUB_MandantenClick();
    void SUB_PersonalisierungClick();
    void SUB_NummernkreiseClick();
    void SUB_DatenbankserverClick();
    void SUB_InfoClick();

    GradientPanel *PAN_Header;
    QLabel *IMG_Logo;
    QLabel *LBL_Header;
    QLabel *IMG_Ende;
    QLabel *LBL_Mandant;
    QWidget *TB_Menu;
    GradientPanel *PAN_Navigation;
    FlatButton *BTN_KundenSuche;
    FlatButton *BTN_Kundenliste;
    FlatButton *BTN_NeuerKunde;
    FlatButton *BTN_Stammdaten;
    FlatButton *BTN_Personalisierung;
    FlatButton *BTN_Beenden;
    // The top-level menus "Kunden", "Brillen", "Lager" (hidden) and "Einstellungen", shown as TB_Menu's
    // buttons.
    QList<QMenu *> MEN_Main;

    // The company number the start-up read from the main INI.
    uint8_t mandantnummer() const { return m_mandantnummer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void OpenDatabase();
    void ReopenWindows();
    void ReportStartupErrors();
    void AskToSaveKundendaten();
    void AskToSaveAuftragsdaten();
    void SaveMainPlacement();
    void ReadMainPlacement();

    void buildHeader();
    void buildMenu();
    void buildNavigation();
    FlatButton *addCommandButton(const QString &name, const QString &caption, const QPoint &pos, int icon,
                                 void (TFRM_Main::*handler)());
    QMenu *addTopMenu(const QString &name, const QString &caption, bool visible = true);
    void addMenuItem(QMenu *menu, const QString &name, const QString &caption, int icon,
                     void (TFRM_Main::*handler)());
    void addHiddenMenuItem(QMenu *menu, const QString &name, const QString &caption, int icon);
    void startDrag(QEvent *event);

    EnterKeyFilter *AppOnMessage = nullptr;
    WindowDrag *m_drag = nullptr;
    uint8_t m_mandantnummer = 1;
};
