#pragma once

#include <QAbstractButton>
#include <QColor>

// A flat button: white caption on a coloured face, an optional icon right of the caption, the
// caption wrapped inside the button. Return, Enter and Space click it when it has the focus.
class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    FlatButton(const QString &caption, const QColor &face, QWidget *parent = nullptr);

    QColor faceColor() const { return m_face; }
    // Frame drawn around the button while it has the focus; width 0 draws none.
    void setFocusFrame(const QColor &color, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont fittingFont(const QRect &area) const;

    QColor m_face;
    QColor m_focusColor;
    int m_focusWidth = 0;
};
