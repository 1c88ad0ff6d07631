#include "Dlg_GlasVerguetung.h"

#include "config/AppEnvironment.h"

TDlg_GlasVerguetung::TDlg_GlasVerguetung(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Glasvergütung"), QSize(350, 331),
          {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsGlasVerguetung"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
