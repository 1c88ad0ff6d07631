#include "Dlg_KundenSuche.h"

#include "config/AppEnvironment.h"

TDlg_KundenSuche::TDlg_KundenSuche(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kunden-Suche"), QSize(350, 201),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenSuche"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
