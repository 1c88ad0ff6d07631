/*
 * Binds a line edit to a field through a data link. The link calls ShowField when the field's
 * value or state changes, and WriteField when typed text is to be stored; each user edit is
 * reported to the link. ShowField derives the read-only state, input mask, alignment and length
 * limit from the field each time, so they follow whatever field the link currently resolves.
 */
#include "DBLineEdit.h"

#include "platform/Guard.h"
#include "platform/dataset/DataField.h"
#include "platform/dataset/FieldText.h"

#include <QFocusEvent>

namespace {
const int kUnlimited = 32767;
}

TDBLineEdit::TDBLineEdit(QWidget *parent) : QLineEdit(parent), m_link(this)
{
    // The validator cuts typed text to the field's length in code points.
    setValidator(&m_limit);
    m_link.OnDataChange = [this] { ShowField(); };
    m_link.OnUpdateData = [this] { WriteField(); };
    connect(this, &QLineEdit::textEdited, &m_link, Guarded([this] { m_link.UserChanged(); }));
    ShowField();
}

void TDBLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_link.LeftBy(*event))
        m_link.UpdateRecordOnFocusOut();
}

QString TDBLineEdit::EditMaskFor(const TDataField &field) const
{
    return field.EditMask();
}

void TDBLineEdit::SetShowOnly(bool showOnly)
{
    m_showOnly = showOnly;
    ShowField();
}

void TDBLineEdit::ShowField()
{
    const TDataField *field = m_link.Field();
    // Show-only edits stay read-only whatever the data set's state.
    setReadOnly(m_showOnly || !m_link.CanModify());
    if (!field) {
        setInputMask({});
        clear();
        return;
    }
    // Only string fields are limited; 0 means no limit for every other type.
    m_limit.SetLimit(field->DataType() == TFieldType::String ? field->Size() : 0);
    // Qt's own limit counts UTF-16 units, so it is kept at QLineEdit's largest value and the
    // validator does the limiting.
    setMaxLength(kUnlimited);
    setInputMask(TFieldText::InputMask(EditMaskFor(*field)));
    setAlignment(field->Alignment() & Qt::AlignHorizontal_Mask);
    setText(field->Text());
}

void TDBLineEdit::WriteField()
{
    // The link calls this only after UpdateRecord has checked that Field() is not null.
    m_link.Field()->SetText(text());
}
