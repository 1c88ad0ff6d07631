#include "Dlg_NummernkreisEdit.h"

#include "config/AppEnvironment.h"

TDlg_NummernkreisEdit::TDlg_NummernkreisEdit(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Nummernkreisverwaltung"), QSize(350, 165),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsNummernkreisEdit"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
