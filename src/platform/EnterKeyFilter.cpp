/*
 * Turns Enter into a move to the next focusable field for any widget the filter watches.
 * movesFocus excludes multi-line text, buttons and widgets inside a data-bound combo box.
 * focusNextField walks the focus chain for the next eligible widget in the same window. The event
 * is never consumed.
 */
#include "EnterKeyFilter.h"

#include "platform/dbcontrols/DBComboBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

bool EnterKeyFilter::movesFocus(const QWidget *widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget))
        return false;
    if (qobject_cast<const QAbstractButton *>(widget))
        return false;
    // The focus may rest on the combo box's own line edit.
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const TDBComboBox *>(w))
            return false;
    }
    return true;
}

void EnterKeyFilter::focusNextField(QWidget *current)
{
    QWidget *window = current->window();
    // Stopping when the walk returns to `current` ends the loop on a chain with no other eligible
    // field; the focus then stays where it is.
    for (QWidget *next = current->nextInFocusChain(); next && next != current;
         next = next->nextInFocusChain()) {
        if (next->window() == window && next->isVisibleTo(window) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // A key event travels up to the parents when ignored; act once, on its way to the focus widget.
    QWidget *focus = QApplication::focusWidget();
    if (watched != focus || !movesFocus(focus))
        return false;
    focusNextField(focus);
    // Returning false lets the key reach the widget as usual after the focus has already moved.
    return false;
}
