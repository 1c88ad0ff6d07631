/*
 * Dialog that edits the user name, which the environment keeps as Lizenzcode. FormShow shows the
 * current value, and the save hands the edit's text to TMainINISettings::SaveBenutzername. Closing
 * does nothing else.
 */
#include "Dlg_Personalisierung.h"

#include "config/AppEnvironment.h"
#include "config/MainINISettings.h"
#include "platform/FlatButton.h"
#include "ui_Dlg_Personalisierung.h"

TDlg_Personalisierung::TDlg_Personalisierung(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Personalisierung"), QSize(350, 181),
                  {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsPersonalisierung"),
                   false}),
      ui(std::make_unique<Ui::TDlg_Personalisierung>())
{
    // Takes the Segoe UI family but keeps the dialog's current pixel size. It is set on the dialog
    // before setupUi, so the widgets of the edit area inherit it.
    QFont designFont(QStringLiteral("Segoe UI"));
    designFont.setPixelSize(font().pixelSize());
    setFont(designFont);
    ui->setupUi(addEditArea(QRect(0, 0, 350, 121)));
    BTN_Speichern = addBottomButton(QStringLiteral("BTN_Speichern"), QStringLiteral("Speichern"),
                                    QRect(10, 10, 160, 40), [this] { BTN_SpeichernClick(); });
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(180, 10, 160, 40), [this] { BTN_SchliessenClick(); });
}

TDlg_Personalisierung::~TDlg_Personalisierung() = default;

void TDlg_Personalisierung::FormShow()
{
    ui->ED_Benutzername->setText(AppEnvironment().Get_Lizenzcode());
    ui->ED_Benutzername->setFocus();
}

void TDlg_Personalisierung::BTN_SpeichernClick()
{
    TMainINISettings::SaveBenutzername(ui->ED_Benutzername->text());
}

void TDlg_Personalisierung::BTN_SchliessenClick()
{
    close();
}
