/*
 * Lets the user view and set the next customer and order numbers of the process-wide ranges.
 * FormShow fills the two edits from the ranges, Speichern converts both texts into the ranges and
 * writes only those two keys to the number range file, and Schliessen closes the dialog without
 * saving.
 */
#include "Dlg_NummernkreisEdit.h"

#include "Nummernkreis.h"
#include "NummernkreisFile.h"
#include "config/AppEnvironment.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "ui_Dlg_NummernkreisEdit.h"

TDlg_NummernkreisEdit::TDlg_NummernkreisEdit(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Nummernkreisverwaltung"), QSize(350, 165),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsNummernkreisEdit")}),
      ui(std::make_unique<Ui::TDlg_NummernkreisEdit>())
{
    // The edit area starts 10 px in and is 330 wide, which leaves a 10 px margin on each side of
    // the 350 px window.
    ui->setupUi(addEditArea(QRect(10, 10, 330, 85)));
    // Two 160 px buttons: the first spans 10 to 170, the second 180 to 340, so there is a 10 px
    // gap between them and 10 px left to the 350 px edge.
    BTN_Speichern = addBottomButton(QStringLiteral("BTN_Speichern"), QStringLiteral("Speichern"),
                                    QRect(10, 10, 160, 40), [this] { BTN_SpeichernClick(); });
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(180, 10, 160, 40), [this] { BTN_SchliessenClick(); });
}

TDlg_NummernkreisEdit::~TDlg_NummernkreisEdit() = default;

void TDlg_NummernkreisEdit::FormShow()
{
    // The values are read from the ranges each time the dialog is shown, so an advance made since
    // the last showing appears.
    ui->ED_nextKundennummer->setText(QString::number(Nummernkreis().Get_Kundennummer()));
    ui->ED_nextAuftragsnummer->setText(QString::number(Nummernkreis().Get_Auftragsnummer()));
    ui->ED_nextKundennummer->setFocus();
}

// Each edit goes into the ranges as soon as it converts, so a failing order edit leaves the customer
// number set in memory; the file is written only when both converted.
void TDlg_NummernkreisEdit::BTN_SpeichernClick()
{
    TNummernkreis &nummernkreis = Nummernkreis();
    nummernkreis.Set_Kundennummer(IniFile::toInteger(ui->ED_nextKundennummer->text()));
    nummernkreis.Set_Auftragsnummer(IniFile::toInteger(ui->ED_nextAuftragsnummer->text()));
    // Only the customer and order ranges are named here. The three other ranges in memory are not
    // written.
    TNummernkreisFile::Write(nummernkreis,
                             {&TNummernkreisData::Kundennummer, &TNummernkreisData::Auftragsnummer});
}

void TDlg_NummernkreisEdit::BTN_SchliessenClick()
{
    close();
}
