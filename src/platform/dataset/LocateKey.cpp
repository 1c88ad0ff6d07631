#include "LocateKey.h"

#include "platform/AppError.h"
#include "platform/dataset/ColumnStore.h"
#include "platform/dataset/DataField.h"

namespace {

// The value in the field's own type, NULL when it has none (a text looked for in a number column).
QVariant comparable(const TDataField &field, const QVariant &value)
{
    if (value.isNull() || field.DataType() == TFieldType::String)
        return value.isNull() ? QVariant() : QVariant(value.toString());
    try {
        return field.Coerce(value);
    } catch (const ConvertError &) {
        return {};
    }
}

} // namespace

TLocateKey::TLocateKey(const TDataField &field, const QVariant &value, bool caseInsensitive, bool partial)
    : m_fieldIndex(field.Index()), m_isText(field.DataType() == TFieldType::String),
      m_value(comparable(field, value)), m_text(m_value.toString()),
      m_case(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive), m_partial(partial)
{
}

// Texts are compared where they are stored: a look-up over 100 000 rows copies none of them.
bool TLocateKey::Matches(const TColumnStore &rows, int row) const
{
    if (m_value.isNull())
        return false;
    if (!m_isText) {
        const QVariant value = rows.Value(row, m_fieldIndex);
        return !value.isNull() && value == m_value;
    }
    const QString *text = rows.Text(row, m_fieldIndex);
    if (!text)
        return false;
    return m_partial ? text->startsWith(m_text, m_case) : text->compare(m_text, m_case) == 0;
}
