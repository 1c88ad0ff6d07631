#include "Dlg_GlasHersteller.h"

#include "config/AppEnvironment.h"

TDlg_GlasHersteller::TDlg_GlasHersteller(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Glashersteller"), QSize(350, 331),
          {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsGlasHersteller"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
