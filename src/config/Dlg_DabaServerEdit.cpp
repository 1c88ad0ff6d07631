#include "Dlg_DabaServerEdit.h"

#include "config/AppEnvironment.h"

TDlg_DabaServerEdit::TDlg_DabaServerEdit(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Datenbankserver"), QSize(450, 231),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsDabaServerEdit"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
