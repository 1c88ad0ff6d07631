#include "Dlg_Kundenliste.h"

#include "config/AppEnvironment.h"

TDlg_Kundenliste::TDlg_Kundenliste(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kundenliste"), QSize(860, 561),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenList"), true})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
