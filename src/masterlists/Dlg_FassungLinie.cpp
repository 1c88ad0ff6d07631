#include "Dlg_FassungLinie.h"

#include "config/AppEnvironment.h"

TDlg_FassungLinie::TDlg_FassungLinie(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Brillenfassungen Linie"), QSize(350, 331),
                  {TAppEnvironment::Get_ArtikelINIDateiname(), QStringLiteral("SettingsFassungLinie"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
