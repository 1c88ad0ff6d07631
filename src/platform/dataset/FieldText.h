#pragma once

#include "platform/dataset/FieldDef.h"

#include <QString>
#include <QVariant>

class TDataField;

// Field values to and from the texts users read and type, in the locale's notation: decimal
// separator and short date order of the regional settings, four-digit years, no group separators.
class TFieldText {
public:
    // The display format applied where the field has one, else the plain value.
    static QString Format(const TDataField &field, const QVariant &value);
    // The plain value: numbers without a display format in the shortest form that reads back to the
    // same value of the field's type, dates in the short date format.
    static QString Plain(const TDataField &field, const QVariant &value);
    // An empty text is NULL; anything else that is not a value of the field's type raises ConvertError.
    static QVariant Parse(const TDataField &field, const QString &text);
    // A floating-point number in the locale's notation; raises ConvertError when the text is none.
    static QVariant ParseFloat(const QString &text);

    // The locale's short date format with two-digit day and month and a four-digit year.
    static QString DateFormat();
    // A classic edit mask ("!90/90/0000;1;_") as the toolkit's input mask, with the locale's separator.
    static QString InputMask(const QString &editMask);

private:
    static QVariant ParseInteger(const TDataField &field, const QString &text);
    static QVariant ParseDate(const QString &text);
    static QChar DateSeparator();
};
