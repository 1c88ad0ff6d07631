/*
 * Gives one column of a TDataset, addressed by its index, a field's view: its label, alignment and
 * numeric kind come from the field definition, while its value is read and written through the
 * data set. Texts go to and from values through TFieldText. Coerce brings any incoming value into
 * the column's stored type or raises ConvertError.
 */
#include "DataField.h"

#include "platform/AppError.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"

namespace {

bool isNumber(const QVariant &value)
{
    // Only numeric metatypes count: bools, dates and texts do not, so Coerce refuses them for
    // number columns.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

TDataField::TDataField(TDataset &dataset, int index, const TFieldDef &def)
    : m_dataset(dataset), m_index(index), m_def(def)
{
}

QString TDataField::DisplayLabel() const
{
    return m_def.DisplayLabel.isEmpty() ? m_def.FieldName : m_def.DisplayLabel;
}

Qt::Alignment TDataField::Alignment() const
{
    // An alignment set in the definition wins; otherwise numbers align right, texts and dates
    // left, all centred vertically.
    if (m_def.Alignment)
        return m_def.Alignment;
    return (IsNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

bool TDataField::IsNumeric() const
{
    // Every type but String and Date counts as numeric.
    return m_def.DataType != TFieldType::String && m_def.DataType != TFieldType::Date;
}

QVariant TDataField::Value() const
{
    return m_dataset.FieldValue(m_index);
}

void TDataField::SetValue(const QVariant &value)
{
    m_dataset.SetFieldValue(m_index, value);
}

QString TDataField::AsString() const
{
    return TFieldText::Plain(*this, Value());
}

QString TDataField::DisplayText() const
{
    return TFieldText::Format(*this, Value());
}

QString TDataField::Text() const
{
    return TFieldText::Format(*this, Value());
}

void TDataField::SetText(const QString &text)
{
    // Parses in the field's notation, then stores through the same path as SetValue.
    SetValue(TFieldText::Parse(*this, text));
}

// Texts go through the locale's notation, numbers through their value: a FLOAT keeps only what
// 32 bits hold, so that the value read back equals the value written.
QVariant TDataField::Coerce(const QVariant &value) const
{
    // NULL and an empty text both become NULL, whatever the column's type.
    if (value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().isEmpty()))
        return {};
    // A text for a non-text column is parsed, and the parsed value goes through the same checks
    // again.
    if (value.metaType().id() == QMetaType::QString && m_def.DataType != TFieldType::String)
        return Coerce(TFieldText::Parse(*this, value.toString()));
    switch (m_def.DataType) {
    case TFieldType::Integer:
    case TFieldType::SmallInt:
        if (isNumber(value))
            return int(value.toLongLong());
        break;
    case TFieldType::Float:
        // A double beyond float range becomes infinite when narrowed and is refused; 2.675 is kept
        // as the float 2.67499995…, widened.
        if (isNumber(value) && qIsFinite(float(value.toDouble())))
            return double(float(value.toDouble()));
        break;
    case TFieldType::Double:
        if (isNumber(value))
            return value.toDouble();
        break;
    case TFieldType::Date:
        if (value.canConvert<QDate>() && value.toDate().isValid())
            return value.toDate();
        break;
    case TFieldType::String:
        // A text column takes any non-NULL value as its text.
        return value.toString();
    }
    // Reached by every case that breaks out of the switch, when the value is not of a kind its
    // column accepts.
    throw ConvertError(QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'")
                           .arg(value.toString(), DisplayLabel()));
}
