#include "Dlg_FassungHersteller.h"

#include "config/AppEnvironment.h"

TDlg_FassungHersteller::TDlg_FassungHersteller(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Hersteller von Brillenfassungen"), QSize(350, 331),
          {TAppEnvironment::Get_ArtikelINIDateiname(), QStringLiteral("SettingsFassungHersteller"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
