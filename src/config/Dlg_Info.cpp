/*
 * About dialog that shows a drawn program picture and fixed labels in Tahoma at set pixel sizes;
 * its one button closes it. ProgrammBild paints the picture on a 120-unit design grid scaled to
 * the requested size: a blue disc, two lenses drawn by drawLens, a bridge curve and two temple
 * stubs. The close handler is wrapped in Guarded.
 */
#include "Dlg_Info.h"

#include "config/AppEnvironment.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
#include "ui_Dlg_Info.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void setTahoma(QWidget *label, int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    // A pixel size rather than a point size, so the text matches the dialog's fixed pixel layout.
    font.setPixelSize(pixels);
    label->setFont(font);
}

// One lens in a round rim, with a glint in its upper left.
void drawLens(QPainter &painter, const QRectF &rim)
{
    // A diagonal gradient, light at the top left and darker blue at the bottom right.
    QLinearGradient tint(rim.topLeft(), rim.bottomRight());
    tint.setColorAt(0, QColor(0xE6, 0xF2, 0xFF));
    tint.setColorAt(1, QColor(0x9C, 0xC4, 0xF0));
    painter.setBrush(tint);
    painter.drawEllipse(rim);
    QPainterPath glint;
    // The inner rect is inset 18% on each side: for a 40×36 rim that is 7.2 and 6.48 units,
    // leaving 25.6×23.04.
    const QRectF inner =
        rim.adjusted(rim.width() * 0.18, rim.height() * 0.18, -rim.width() * 0.18, -rim.height() * 0.18);
    // Angles run counterclockwise from three o'clock, so the arc from 110° to 160° lies in the
    // upper left.
    glint.arcMoveTo(inner, 110);
    glint.arcTo(inner, 110, 50);
    // save/restore returns the caller's rim pen and the tint brush after the glint is drawn.
    painter.save();
    painter.setPen(QPen(Qt::white, rim.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glint);
    painter.restore();
}

} // namespace

TDlg_Info::TDlg_Info(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Info"), QSize(354, 236),
                  {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsInfo"), false}),
      ui(std::make_unique<Ui::TDlg_Info>())
{
    ui->setupUi(addEditArea(QRect(0, 0, 354, 176)));
    ui->IMG_Programm->setPixmap(ProgrammBild(120));
    setTahoma(ui->LBL_Progname, 21);
    setTahoma(ui->LBL_Version, 16);
    for (QLabel *label : {ui->LBL_Rechte, ui->LBL_Hersteller, ui->LBL_Internet, ui->LBL_Email})
        setTahoma(label, 13);
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(97, 10, 160, 40));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

TDlg_Info::~TDlg_Info() = default;

QPixmap TDlg_Info::ProgrammBild(int size)
{
    QPixmap bild(size, size);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the 120-unit grid; size 60 halves every coordinate and pen width.
    painter.scale(size / 120.0, size / 120.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(100, 149, 237));
    painter.drawEllipse(QRectF(4, 4, 112, 112));

    const QColor rim(0x1E, 0x2A, 0x5A);
    painter.setPen(QPen(rim, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The lenses span x 14–54 and 66–106. The bridge joins their inner edges at 54 and 66, and the
    // temple stubs leave their outer edges at 14 and 106.
    drawLens(painter, QRectF(14, 44, 40, 36));
    drawLens(painter, QRectF(66, 44, 40, 36));
    // Without clearing the brush, the open bridge path would be filled with the last lens tint.
    painter.setBrush(Qt::NoBrush);
    QPainterPath bridge;
    bridge.moveTo(54, 56);
    bridge.cubicTo(57, 48, 63, 48, 66, 56);
    painter.drawPath(bridge);
    painter.drawLine(QPointF(14, 56), QPointF(7, 48));
    painter.drawLine(QPointF(106, 56), QPointF(113, 48));
    return bild;
}

void TDlg_Info::BTN_SchliessenClick()
{
    close();
}
