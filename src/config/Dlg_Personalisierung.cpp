#include "Dlg_Personalisierung.h"

#include "config/AppEnvironment.h"

TDlg_Personalisierung::TDlg_Personalisierung(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Personalisierung"), QSize(350, 181),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsPersonalisierung"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
