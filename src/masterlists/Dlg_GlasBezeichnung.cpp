#include "Dlg_GlasBezeichnung.h"

#include "config/AppEnvironment.h"

TDlg_GlasBezeichnung::TDlg_GlasBezeichnung(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Glasbezeichnung"), QSize(350, 331),
          {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsGlasBezeichnung"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
