#include "GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

GradientPanel::GradientPanel(const QColor &top, const QColor &bottom, QWidget *parent)
    : QWidget(parent), m_top(top), m_bottom(bottom)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, m_bottom);
    painter.fillRect(rect(), gradient);
}

namespace Colors {
QColor buttonFace()
{
    // The Windows button face colour; the platform palette of a Linux desktop varies too much.
    return QColor(240, 240, 240);
}
} // namespace Colors
