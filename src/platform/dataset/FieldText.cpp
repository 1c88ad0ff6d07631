#include "FieldText.h"

#include "platform/AppError.h"
#include "platform/Zahlenformat.h"
#include "platform/dataset/DataField.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

// Numbers as a user reads and types them: no group separators, so "1.250" is no number in German.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Decimals of a classic number format: the digit places after its decimal point ("#0.00" has two).
int decimalsOf(const QString &format)
{
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i)
        ++decimals;
    return decimals;
}

// The shortest text that reads back to the same value of the column's type: a FLOAT's binary rest
// never shows, and no digit that tells one single-precision value from the next is cut. Below seven
// digits an exponent is taken only where the plain form needs more digits (90, not 9E+01).
QString shortestNumber(double value, TFieldType type)
{
    const QLocale locale = numberLocale();
    if (type == TFieldType::Double)
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    const float single = float(value);
    constexpr int kDigitsOfAnExponent = 7;
    constexpr int kDigitsThatAlwaysReadBack = 9;
    for (int digits = 1; digits < kDigitsThatAlwaysReadBack; ++digits) {
        const QString text = locale.toString(double(single), 'g', digits);
        const bool exponent = text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
        if (float(locale.toDouble(text)) == single && (!exponent || digits >= kDigitsOfAnExponent))
            return text;
    }
    return locale.toString(double(single), 'g', kDigitsThatAlwaysReadBack);
}

// A display format sets only the decimals; the significant digits are those a double holds.
constexpr int kFormatStellen = 15;

ConvertError invalid(const char *pattern, const QString &text)
{
    return ConvertError(QString::fromUtf8(pattern).arg(text));
}

} // namespace

QString TFieldText::Format(const TDataField &field, const QVariant &value)
{
    const bool isFloat = field.DataType() == TFieldType::Float || field.DataType() == TFieldType::Double;
    if (value.isNull() || !isFloat || field.DisplayFormat().isEmpty())
        return Plain(field, value);
    return TZahlenformat(kFormatStellen, decimalsOf(field.DisplayFormat())).Text(value.toDouble());
}

QString TFieldText::Plain(const TDataField &field, const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (field.DataType()) {
    case TFieldType::Integer:
    case TFieldType::SmallInt:
        return QString::number(value.toInt());
    case TFieldType::Float:
    case TFieldType::Double:
        return shortestNumber(value.toDouble(), field.DataType());
    case TFieldType::Date:
        return QLocale().toString(value.toDate(), DateFormat());
    case TFieldType::String:
        break;
    }
    return value.toString();
}

QVariant TFieldText::Parse(const TDataField &field, const QString &text)
{
    if (field.DataType() == TFieldType::String)
        return text.isEmpty() ? QVariant() : QVariant(text);
    if (field.DataType() == TFieldType::Date)
        return ParseDate(text);
    if (text.trimmed().isEmpty())
        return {};
    if (field.DataType() == TFieldType::Double)
        return ParseFloat(text);
    if (field.DataType() == TFieldType::Float) {
        // A value past the single-precision range would be stored as infinite.
        const QVariant value = ParseFloat(text);
        if (!qIsFinite(float(value.toDouble())))
            throw invalid("'%1' ist kein gültiger Gleitkommawert", text);
        return value;
    }
    return ParseInteger(field, text);
}

QVariant TFieldText::ParseInteger(const TDataField &field, const QString &text)
{
    bool ok = false;
    const int value = numberLocale().toInt(text.trimmed(), &ok);
    const bool small = field.DataType() == TFieldType::SmallInt;
    if (!ok ||
        (small && (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())))
        throw invalid("'%1' ist kein gültiger Integerwert", text);
    return value;
}

QVariant TFieldText::ParseFloat(const QString &text)
{
    bool ok = false;
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !qIsFinite(value))
        throw invalid("'%1' ist kein gültiger Gleitkommawert", text);
    return value;
}

// Reads day, month and year in the locale's order; a masked text may hold blanks and "_" in
// positions left empty. A text without any digit is no date at all (NULL). The year needs all four
// digits: a shorter one would be taken as a year of the first millennium, or guessed.
QVariant TFieldText::ParseDate(const QString &text)
{
    QString cleaned = text;
    cleaned.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (std::none_of(cleaned.begin(), cleaned.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const QStringList parts = cleaned.split(DateSeparator());
    if (parts.size() != 3)
        throw invalid("'%1' ist kein gültiges Datum", text);
    const QString format = DateFormat();
    const auto part = [&](char letter) {
        return parts[format.left(format.indexOf(letter)).count(DateSeparator())].trimmed();
    };
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = part('d').toInt(&dayOk);
    const int month = part('M').toInt(&monthOk);
    const QString yearText = part('y');
    const int year = yearText.toInt(&yearOk);
    yearOk = yearOk && yearText.size() == 4 &&
             std::all_of(yearText.begin(), yearText.end(), [](QChar c) { return c.isDigit(); });
    const QDate date(year, month, day);
    if (!dayOk || !monthOk || !yearOk || !date.isValid())
        throw invalid("'%1' ist kein gültiges Datum", text);
    return date;
}

QString TFieldText::DateFormat()
{
    const QString shortFormat = QLocale().dateFormat(QLocale::ShortFormat);
    QString result;
    for (qsizetype i = 0; i < shortFormat.size();) {
        const QChar c = shortFormat[i];
        qsizetype run = 1;
        while (i + run < shortFormat.size() && shortFormat[i + run] == c)
            ++run;
        if (c == 'd' || c == 'M')
            result += QString(2, c);
        else if (c == 'y')
            result += QStringLiteral("yyyy");
        else
            result += shortFormat.mid(i, run);
        i += run;
    }
    return result;
}

QChar TFieldText::DateSeparator()
{
    for (QChar c : DateFormat()) {
        if (!c.isLetter())
            return c;
    }
    return QLatin1Char('.');
}

// The classic mask swaps the meaning of 0 (digit required) and 9 (digit optional) against the
// toolkit's; "/" stands for the date separator and "!" only trims blanks, which the parser does anyway.
QString TFieldText::InputMask(const QString &editMask)
{
    if (editMask.isEmpty())
        return {};
    const QStringList parts = editMask.split(QLatin1Char(';'));
    QString mask;
    for (QChar c : parts.first()) {
        if (c == '0')
            mask += QLatin1Char('9');
        else if (c == '9')
            mask += QLatin1Char('0');
        else if (c == '/')
            mask += DateSeparator();
        else if (c != '!')
            mask += c;
    }
    const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral(" ");
    return mask + QLatin1Char(';') + blank;
}
