/*
 * The dialog shows QR_Code text as an image: a paint box draws QRCodeBitmap through this dialog's
 * event filter. FormShow calls Update_QRCode, which refills the bitmap from QRCode_Text. The
 * bitmap must be rendered before the box paints, because the filter draws whatever QRCodeBitmap
 * holds at that moment.
 */
#include "Dlg_QRCode.h"

#include "config/AppEnvironment.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"
#include "qr/QRCodeRenderer.h"

#include <QEvent>
#include <QPainter>

TDlg_QRCode::TDlg_QRCode(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("QR_Code für Brillenpass"), QSize(274, 340),
                  {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsQRCode")})
{
    PaintBox1 = new QWidget(backgroundPanel());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(16, 16, 240, 240);
    // Tells Qt that the box paints all its pixels itself, so its background is not erased first.
    PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent);
    // Paint events of the box reach eventFilter below, which draws the bitmap.
    PaintBox1->installEventFilter(this);
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(58, 6, 160, 40));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

void TDlg_QRCode::FormShow()
{
    Update_QRCode();
}

void TDlg_QRCode::Update_QRCode()
{
    // Render first, then ask for a repaint, so the paint event sees the new bitmap.
    Make_QRCode(QRCodeBitmap);
    PaintBox1->update();
}

void TDlg_QRCode::Make_QRCode(QImage &bitmap) const
{
    bitmap = RenderQRCodeImage(QRCode_Text);
}

void TDlg_QRCode::BTN_SchliessenClick()
{
    close();
}

bool TDlg_QRCode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter painter(PaintBox1);
        PaintQRCode(painter, PaintBox1->size(), QRCodeBitmap);
        // Returning true marks the paint event as handled, so the box's own paint handler does not
        // run.
        return true;
    }
    return TDialogBase::eventFilter(watched, event);
}
