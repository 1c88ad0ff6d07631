#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a borderless window with the mouse: the window system's own move where it is offered,
// otherwise the window follows the mouse until the button is released.
class WindowDrag : public QObject {
    Q_OBJECT
public:
    explicit WindowDrag(QWidget *window);

    // Starts a move for the mouse press that has just happened.
    void begin(QMouseEvent *press);

    bool isFollowing() const { return m_following; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPoint m_offset;
    bool m_following = false;
};
