/*
 * Paints a flat button itself instead of through the widget style. The face is darkened while
 * pressed and lightened under the mouse. An icon, if set, sits at the right edge of the padded
 * area. The caption is wrapped into what remains, with the font shrunk by fittingFont until it
 * fits. A focus frame is drawn only while focused and only when setFocusFrame gave a positive
 * width. keyPressEvent adds Return and Enter as clicks and hands every other key to
 * QAbstractButton.
 */
#include "FlatButton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int kPadding = 6;
constexpr int kSmallestPixelSize = 8;
constexpr int kTextMargin = 2;
constexpr int kIconGap = 6;
} // namespace

FlatButton::FlatButton(const QString &caption, const QColor &face, QWidget *parent)
    : QAbstractButton(parent), m_face(face)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(32, 32));
}

void FlatButton::setFocusFrame(const QColor &color, int width)
{
    m_focusColor = color;
    m_focusWidth = width;
    update();
}

QSize FlatButton::sizeHint() const
{
    return QSize(160, 40);
}

// The button's font, made smaller where the wrapped caption would not fit the button's height.
QFont FlatButton::fittingFont(const QRect &area) const
{
    QFont fitting = font();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Steps down one pixel at a time and never below kSmallestPixelSize. For example, a 14 px
    // caption that never fits is tried at 13, 12 and so on, and is drawn at 8 px even if still too
    // tall.
    for (int pixels = QFontInfo(fitting).pixelSize(); pixels > kSmallestPixelSize; --pixels) {
        if (QFontMetrics(fitting).boundingRect(area, flags, text()).height() <= area.height())
            break;
        fitting.setPixelSize(pixels - 1);
    }
    return fitting;
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor face = m_face;
    if (isDown())
        face = face.darker(115);
    else if (underMouse())
        face = face.lighter(110);
    painter.fillRect(rect(), face);

    // Little room above and below: a caption of two lines fits a button 40 pixels high.
    QRect area = rect().adjusted(kPadding, kTextMargin, -kPadding, -kTextMargin);
    if (!icon().isNull()) {
        // Right-aligned and vertically centred. With the 160-wide hint and a 32-pixel icon, the
        // area's right edge is 153, so the icon starts at 122 and the caption area then ends at
        // 116.
        const QRect iconRect(area.right() - iconSize().width() + 1,
                             area.center().y() - iconSize().height() / 2, iconSize().width(),
                             iconSize().height());
        icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setRight(iconRect.left() - kIconGap);
    }
    painter.setPen(isEnabled() ? QColor(Qt::white) : QColor(Qt::lightGray));
    painter.setFont(fittingFont(area));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus() && m_focusWidth > 0) {
        // A pen is centred on its path, so insetting by half the width keeps the whole frame
        // inside the widget; a width of 3 insets by 1.5.
        const qreal half = m_focusWidth / 2.0;
        painter.setPen(QPen(m_focusColor, m_focusWidth));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void FlatButton::keyPressEvent(QKeyEvent *event)
{
    // Both keys click at once; any other key, Space included, goes to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
