#include "Dlg_FassungModell.h"

#include "config/AppEnvironment.h"

TDlg_FassungModell::TDlg_FassungModell(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Fassungsmodell"), QSize(350, 331),
          {TAppEnvironment::Get_ArtikelINIDateiname(), QStringLiteral("SettingsFassungModell"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
