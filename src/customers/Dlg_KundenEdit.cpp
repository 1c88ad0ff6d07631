#include "Dlg_KundenEdit.h"

#include "config/AppEnvironment.h"

TDlg_KundenEdit::TDlg_KundenEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kundendaten bearbeiten"), QSize(689, 533),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenEdit"), false})
{
    addCloseButton(QRect(10, 10, 160, 40));
}
