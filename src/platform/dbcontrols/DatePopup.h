#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;

// The drop-down calendar of a date edit, with the buttons "Heute" and "Löschen".
class TDatePopup : public QFrame {
    Q_OBJECT

public:
    explicit TDatePopup(QWidget *parent = nullptr);

    // Opens below the given widget with the given day selected (today when it is none).
    void ShowBelow(QWidget *anchor, const QDate &date);
    QCalendarWidget *Calendar() const { return m_calendar; }

signals:
    // A day was chosen; an invalid date means "Löschen".
    void picked(const QDate &date);

private:
    void Pick(const QDate &date);

    QCalendarWidget *m_calendar;
};
