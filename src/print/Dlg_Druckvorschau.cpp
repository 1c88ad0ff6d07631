#include "Dlg_Druckvorschau.h"

#include "config/AppEnvironment.h"

TDlg_Druckvorschau::TDlg_Druckvorschau(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Druckvorschau"), QSize(654, 661),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsDruckvorschau"), true})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
