/*
 * Adds a drop-down calendar to the field-bound line edit. A trailing arrow action opens the popup
 * on the field's current date. A picked day is written back through the data link as if typed,
 * then stored in the field at once. Where the field has no edit mask of its own, the default date
 * mask is used.
 */
#include "DBDateEdit.h"

#include "platform/Guard.h"
#include "platform/dataset/DataField.h"
#include "platform/dataset/FieldText.h"
#include "platform/dbcontrols/DatePopup.h"

#include <QAction>
#include <QLocale>
#include <QStyle>

namespace {
// Day and month may each stay empty while typing; a text that is no date is refused on writing.
const QString kDefaultMask = QStringLiteral("!99/99/0000;1;_");
} // namespace

TDBDateEdit::TDBDateEdit(QWidget *parent) : TDBLineEdit(parent), m_popup(new TDatePopup(this))
{
    QAction *open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Kalender"));
    connect(open, &QAction::triggered, this, Guarded([this] { ShowPopup(); }));
    connect(m_popup, &TDatePopup::picked, this,
            [this](const QDate &date) { RunGuarded([&] { Picked(date); }); });
}

QString TDBDateEdit::EditMaskFor(const TDataField &field) const
{
    return field.EditMask().isEmpty() ? kDefaultMask : field.EditMask();
}

void TDBDateEdit::ShowPopup()
{
    // Nothing opens on a read-only edit or while no open field is bound.
    if (isReadOnly() || !Field())
        return;
    m_popup->ShowBelow(this, Field()->AsDate());
}

void TDBDateEdit::Picked(const QDate &date)
{
    setFocus(Qt::PopupFocusReason);
    // UserChanged marks the text as typed, which UpdateRecord requires, and may put the data set
    // into edit state. A refused edit throws here, before the text is changed.
    DataLink().UserChanged();
    // An invalid date, which comes from "Löschen", empties the text. Otherwise the date is written
    // in the field text's date format, in the current locale.
    setText(date.isValid() ? QLocale().toString(date, TFieldText::DateFormat()) : QString());
    DataLink().UpdateRecord();
}
