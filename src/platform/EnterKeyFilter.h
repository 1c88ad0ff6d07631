#pragma once

#include <QObject>

class QWidget;

// Makes the Enter key move to the next field, application-wide, the way a counter user types:
// except in multi-line text fields, on buttons, check boxes and radio buttons, and in data-bound
// combo boxes, where the key keeps its ordinary meaning. The key itself is delivered as usual.
class EnterKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether Enter in this widget moves the focus on.
    static bool movesFocus(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void focusNextField(QWidget *current);
};
