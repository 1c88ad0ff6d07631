/*
 * Builds a popup frame holding a calendar and two buttons. Clicking or activating a day, or
 * pressing a button, hides the popup and emits picked with that day, today or an invalid date.
 * ShowBelow selects the starting day, places the popup under its anchor and gives the calendar the
 * focus.
 */
#include "DatePopup.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Popup makes the frame a top-level popup that closes when the user clicks outside it.
TDatePopup::TDatePopup(QWidget *parent) : QFrame(parent, Qt::Popup), m_calendar(new QCalendarWidget(this))
{
    setFrameShape(QFrame::StyledPanel);
    auto *today = new QPushButton(QStringLiteral("Heute"), this);
    auto *clear = new QPushButton(QStringLiteral("Löschen"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(today);
    buttons->addWidget(clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_calendar);
    layout->addLayout(buttons);
    connect(m_calendar, &QCalendarWidget::clicked, this, &TDatePopup::Pick);
    connect(m_calendar, &QCalendarWidget::activated, this, &TDatePopup::Pick);
    connect(today, &QPushButton::clicked, this, [this] { Pick(QDate::currentDate()); });
    connect(clear, &QPushButton::clicked, this, [this] { Pick(QDate()); });
}

void TDatePopup::ShowBelow(QWidget *anchor, const QDate &date)
{
    m_calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    // The top-left corner goes to the anchor's bottom-left, mapped to global coordinates because
    // the popup is a top-level window.
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void TDatePopup::Pick(const QDate &date)
{
    // Hidden before emitting, so a receiver taking the focus back finds the popup already closed.
    hide();
    emit picked(date);
}
