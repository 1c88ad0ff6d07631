#pragma once

#include <QColor>
#include <QWidget>

// A panel filled with a vertical colour gradient from its top colour to its bottom colour.
class GradientPanel : public QWidget {
    Q_OBJECT
public:
    GradientPanel(const QColor &top, const QColor &bottom, QWidget *parent = nullptr);

    QColor topColor() const { return m_top; }
    QColor bottomColor() const { return m_bottom; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
    QColor m_bottom;
};

// The colours every window of the system is drawn with.
namespace Colors {
QColor buttonFace(); // the system's button face colour
inline QColor cornflowerBlue()
{
    return QColor(100, 149, 237);
}
inline QColor gold()
{
    return QColor(255, 215, 0);
}
inline QColor navy()
{
    return QColor(0, 0, 128);
}
inline QColor maroon()
{
    return QColor(128, 0, 0);
}
inline QColor editArea()
{
    return QColor(236, 198, 155);
}
} // namespace Colors
