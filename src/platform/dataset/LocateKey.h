#pragma once

#include <QString>
#include <QVariant>

class TColumnStore;
class TDataField;

// One column and value of a look-up. Text columns match a whole text or, with a partial key, a
// beginning, optionally without regard to letter case; other columns match equal values. NULL
// never matches: neither a NULL in the row nor a NULL looked for.
class TLocateKey {
public:
    TLocateKey(const TDataField &field, const QVariant &value, bool caseInsensitive, bool partial);

    int FieldIndex() const { return m_fieldIndex; }
    // Whether the look-up can match any row at all (false for a NULL or an unconvertible value).
    bool CanMatch() const { return !m_value.isNull(); }
    bool Matches(const TColumnStore &rows, int row) const;

private:
    int m_fieldIndex;
    bool m_isText;
    QVariant m_value;
    QString m_text;
    Qt::CaseSensitivity m_case;
    bool m_partial;
};
