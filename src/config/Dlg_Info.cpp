#include "Dlg_Info.h"

#include "config/AppEnvironment.h"

TDlg_Info::TDlg_Info(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Info"), QSize(354, 236),
                  {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsInfo"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
