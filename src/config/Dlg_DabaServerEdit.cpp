/*
 * Dialog that shows and saves the database folder, server name and port. FormShow fills the edits
 * from the environment, using the current company's number. The save button hands all three texts
 * to TMainINISettings::SaveServer, and closing does nothing else. Its placement is kept under
 * SettingsDabaServerEdit in the settings INI.
 */
#include "Dlg_DabaServerEdit.h"

#include "config/AppEnvironment.h"
#include "config/MainINISettings.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "ui_Dlg_DabaServerEdit.h"

#include <QRegularExpressionValidator>

TDlg_DabaServerEdit::TDlg_DabaServerEdit(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Datenbankserver"), QSize(450, 231),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsDabaServerEdit"), false}),
      ui(std::make_unique<Ui::TDlg_DabaServerEdit>())
{
    ui->setupUi(addEditArea(QRect(0, 0, 450, 171)));
    // Digits only; the empty string is also accepted, which leaves the port unset.
    ui->ED_Serverport->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->ED_Serverport));
    BTN_Speichern = addBottomButton(QStringLiteral("BTN_Speichern"), QStringLiteral("Speichern"),
                                    QRect(10, 10, 160, 40), [this] { BTN_SpeichernClick(); });
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(280, 10, 160, 40), [this] { BTN_SchliessenClick(); });
}

TDlg_DabaServerEdit::~TDlg_DabaServerEdit() = default;

void TDlg_DabaServerEdit::FormShow()
{
    const TAppEnvironment &env = AppEnvironment();
    // With a user data path set, this shows that path; otherwise it shows the company's folder
    // under common documents.
    ui->ED_Pfad->setText(env.Get_Datenbankpfad(Mandant().MandantData.MandantNummer));
    ui->ED_Servername->setText(env.Get_DabaServerName());
    // An unset port appears as the default, and the save passes on whatever the edit holds.
    ui->ED_Serverport->setText(env.Get_DabaServerPort());
    ui->ED_Pfad->setFocus();
}

void TDlg_DabaServerEdit::BTN_SpeichernClick()
{
    TMainINISettings::SaveServer(ui->ED_Pfad->text(), ui->ED_Servername->text(), ui->ED_Serverport->text());
}

void TDlg_DabaServerEdit::BTN_SchliessenClick()
{
    close();
}
