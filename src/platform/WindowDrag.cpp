/*
 * Moves a window by mouse drag. begin() first asks the window system to move the window; only when
 * that is refused does it follow the mouse itself, through an event filter on the whole
 * application, until the button is released.
 */
#include "WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window) {}

void WindowDrag::begin(QMouseEvent *press)
{
    QWindow *handle = m_window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Example: press at (500,300) with the frame at (400,250) gives an offset of (100,50), so a
    // move to (520,310) puts the frame at (420,260).
    m_offset = press->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
    m_following = true;
    qApp->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *, QEvent *event)
{
    if (!m_following)
        return false;
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        m_window->move(move->globalPosition().toPoint() - m_offset);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        m_following = false;
        qApp->removeEventFilter(this);
        return true;
    }
    return false;
}
