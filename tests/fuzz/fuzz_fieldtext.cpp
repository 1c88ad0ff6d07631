// Field texts on any text: whatever one type's parser takes, its plain text parses back to the same
// value (for FLOAT the same single-precision value) and gives the same text again.
#include "FuzzSupport.h"
#include "platform/AppError.h"
#include "platform/dataset/DataField.h"
#include "platform/dataset/FieldText.h"

#include <optional>

// The field texts read only the type and the display format of a field: its data set, which needs a
// database, stays out of this program.
TDataField::TDataField(TDataset &dataset, int index, const TFieldDef &def)
    : m_dataset(dataset), m_index(index), m_def(def)
{
}

namespace {

TDataset &NoDataset()
{
    alignas(std::max_align_t) static char storage[1];
    return *reinterpret_cast<TDataset *>(storage);
}

TDataField MakeField(TFieldType type, const QString &format = {})
{
    TFieldDef def;
    def.FieldName = QStringLiteral("F");
    def.DataType = type;
    def.DisplayFormat = format;
    return TDataField(NoDataset(), 0, def);
}

std::optional<QVariant> TryParse(const TDataField &field, const QString &text)
{
    try {
        return TFieldText::Parse(field, text);
    } catch (const ConvertError &) {
        return std::nullopt;
    }
}

bool SameValue(TFieldType type, const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (type == TFieldType::Float)
        return float(a.toDouble()) == float(b.toDouble());
    if (type == TFieldType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

void CheckRoundTrip(TFieldType type, const QString &text)
{
    const TDataField field = MakeField(type);
    const std::optional<QVariant> value = TryParse(field, text);
    if (!value)
        return;
    const QString plain = TFieldText::Plain(field, *value);
    const std::optional<QVariant> back = TryParse(field, plain);
    FUZZ_CHECK(back && SameValue(type, *value, *back));
    FUZZ_CHECK(TFieldText::Plain(field, *back) == plain);
    TFieldText::Format(MakeField(type, QStringLiteral("#0.00")), *value);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    UseGermanLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(FuzzInput(data, size));
    for (TFieldType type : {TFieldType::Integer, TFieldType::SmallInt, TFieldType::Float, TFieldType::Double,
                            TFieldType::Date, TFieldType::String})
        CheckRoundTrip(type, text);
    TFieldText::InputMask(text);
    return 0;
}
