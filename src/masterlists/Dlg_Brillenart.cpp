#include "Dlg_Brillenart.h"

#include "config/AppEnvironment.h"

TDlg_Brillenart::TDlg_Brillenart(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Brillenarten"), QSize(350, 331),
                  {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsBrillenart"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
