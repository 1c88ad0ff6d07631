/*
 * Binds a combo box to one text field through a TFieldDataLink: the link's callbacks show the
 * field's text and write the box's text back, and a picked entry or typed edit tells the link the
 * user changed the value.
 */
#include "DBComboBox.h"

#include "platform/Guard.h"
#include "platform/dataset/DataField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

TDBComboBox::TDBComboBox(QWidget *parent) : QComboBox(parent), m_link(this)
{
    // NoInsert keeps Enter in the editable box from adding the typed text as a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    m_link.OnDataChange = [this] { ShowField(); };
    m_link.OnUpdateData = [this] { WriteField(); };
    connect(this, &QComboBox::activated, &m_link, Guarded([this] { m_link.UserChanged(); }));
    SetStyle(TStyle::DropDown);
}

void TDBComboBox::SetStyle(TStyle style)
{
    setEditable(style == TStyle::DropDown);
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, &m_link, Guarded([this] { m_link.UserChanged(); }));
    ShowField();
}

void TDBComboBox::SetItems(const QStringList &items)
{
    // Blocked so clearing and refilling emit none of the box's signals while the entries change.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    m_link.Reset();
}

bool TDBComboBox::IsInList(const QString &text) const
{
    for (int i = 0; i < count(); ++i) {
        QString entry = itemText(i);
        // An entry longer than the column is stored cut; cut, it is still that entry.
        entry.truncate(TTextLimit::CutFrom(entry, 0, entry.size(), m_limit.Limit()));
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TDBComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (!m_link.LeftBy(*event))
        return;
    // The field receives the text before notInList is emitted, so a handler already finds it
    // there.
    m_link.UpdateRecordOnFocusOut();
    const QString text = currentText();
    if (isEditable() && !text.isEmpty() && !IsInList(text))
        emit notInList(text);
}

void TDBComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_enterMovesOn && enter) {
        focusNextChild();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TDBComboBox::ShowField()
{
    const TDataField *field = m_link.Field();
    setEnabled(m_link.CanModify());
    const QString text = field ? field->Text() : QString();
    if (lineEdit()) {
        m_limit.SetLimit(field ? field->Size() : 0);
        // The validator gets the field's size as its limit before the text is shown.
        lineEdit()->setValidator(&m_limit);
        setEditText(text);
    } else {
        // A value that is no entry gives findText -1, which leaves no entry selected.
        setCurrentIndex(findText(text));
    }
}

void TDBComboBox::WriteField()
{
    m_link.Field()->SetText(currentText());
}
