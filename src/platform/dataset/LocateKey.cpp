#include "LocateKey.h"

#include "platform/AppError.h"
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
      m_value(comparable(field, value)), m_case(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive),
      m_partial(partial)
{
}

bool TLocateKey::Matches(const QVariant &rowValue) const
{
    if (rowValue.isNull() || m_value.isNull())
        return false;
    if (!m_isText)
        return rowValue == m_value;
    const QString text = rowValue.toString();
    const QString wanted = m_value.toString();
    return m_partial ? text.startsWith(wanted, m_case) : text.compare(wanted, m_case) == 0;
}
