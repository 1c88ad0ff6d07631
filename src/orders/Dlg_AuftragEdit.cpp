#include "Dlg_AuftragEdit.h"

#include "config/AppEnvironment.h"

TDlg_AuftragEdit::TDlg_AuftragEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Brillenauftrag bearbeiten"), QSize(859, 473),
                  {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsAuftragEdit"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
