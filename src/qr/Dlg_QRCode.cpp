#include "Dlg_QRCode.h"

#include "config/AppEnvironment.h"

TDlg_QRCode::TDlg_QRCode(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("QR_Code für Brillenpass"), QSize(274, 340),
                  {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsQRCode")})
{
    addCloseButton(QRect(58, 6, 160, 40));
}
