#pragma once

#include <QString>
#include <Qt>

// Column types as the database declares them; Float is the 32-bit FLOAT, Double the 64-bit one.
enum class TFieldType { Integer, SmallInt, Float, Double, Date, String };

// How a field is declared: its column, type, length in characters (text columns) and presentation.
// EditMask uses the classic mask syntax ("!90/90/0000;1;_"), DisplayFormat the classic number
// format ("#0.00"); both follow the locale's separators when shown.
struct TFieldDef {
    QString FieldName;
    TFieldType DataType = TFieldType::String;
    int Size = 0;
    QString DisplayLabel;
    QString EditMask;
    QString DisplayFormat;
    Qt::Alignment Alignment = {};
};
