#pragma once

#include "app/DialogBase.h"

#include <QImage>

class FlatButton;

// The spectacle passport's QR code of the current order, large enough to scan from the screen.
// The order dialog sets QRCode_Text and shows the window, or asks Make_QRCode for the bitmap that
// the print preview draws on the page.
class TDlg_QRCode : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_QRCode(QWidget *parent = nullptr);

    TINIWindowsObject *QRCodeINIWinObject() const { return placement(); }

    // Renders QRCode_Text into this window's bitmap and repaints it.
    void Update_QRCode();
    // Renders QRCode_Text into the given bitmap; this window's own bitmap stays as it is.
    void Make_QRCode(QImage &bitmap) const;
    void BTN_SchliessenClick();

    QString QRCode_Text;
    QImage QRCodeBitmap;
    QWidget *PaintBox1;
    FlatButton *BTN_Schliessen;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
