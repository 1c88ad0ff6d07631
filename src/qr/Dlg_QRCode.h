#pragma once

#include "app/DialogBase.h"

// The spectacle passport's QR code of the current order, large enough to scan from the screen.
class TDlg_QRCode : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_QRCode(QWidget *parent = nullptr);
};
