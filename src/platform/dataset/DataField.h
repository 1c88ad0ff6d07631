#pragma once

#include "platform/dataset/FieldDef.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

class TDataset;

// One column of a data set, reading and writing the data set's current row.
class TDataField {
public:
    TDataField(TDataset &dataset, int index, const TFieldDef &def);

    const QString &FieldName() const { return m_def.FieldName; }
    TFieldType DataType() const { return m_def.DataType; }
    int Size() const { return m_def.Size; }
    // The label of grids and messages; the field name when none is declared.
    QString DisplayLabel() const;
    // The name messages give the field where its display label does not say it; the display label
    // unless set.
    QString Caption() const { return m_caption.isEmpty() ? DisplayLabel() : m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }
    const QString &EditMask() const { return m_def.EditMask; }
    const QString &DisplayFormat() const { return m_def.DisplayFormat; }
    Qt::Alignment Alignment() const;
    bool IsNumeric() const;
    int Index() const { return m_index; }
    TDataset &DataSet() const { return m_dataset; }

    QVariant Value() const;
    // Raises DatabaseError outside edit and insert state, ConvertError for a value of the wrong kind.
    void SetValue(const QVariant &value);
    bool IsNull() const { return Value().isNull(); }
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString &text) { SetText(text); }
    int AsInteger() const { return Value().toInt(); }
    void SetAsInteger(int value) { SetValue(value); }
    double AsFloat() const { return Value().toDouble(); }
    void SetAsFloat(double value) { SetValue(value); }
    QDate AsDate() const { return Value().toDate(); }
    void SetAsDate(const QDate &value) { SetValue(value); }

    // The text shown while not editing (display format applied) and while editing.
    QString DisplayText() const;
    QString Text() const;
    // Parses a text in the locale's notation; raises ConvertError and keeps the value when it is none.
    void SetText(const QString &text);

    // The value converted to this field's type; raises ConvertError when it does not convert.
    QVariant Coerce(const QVariant &value) const;

    // Runs whenever the value is set, whether a control or code set it, also to the value it had.
    std::function<void(TDataField &sender)> OnChange;

private:
    TDataset &m_dataset;
    int m_index;
    TFieldDef m_def;
    QString m_caption;
};
