#pragma once

#include "platform/dbcontrols/FieldDataLink.h"
#include "platform/dbcontrols/TextLimit.h"

#include <QLineEdit>

class TDataField;
class TDataSource;

// A one-line edit bound to a field: shows the field's text in its display format and edit mask,
// takes no more characters than a text column holds, and writes its text into the field when it
// loses the focus or the row is posted.
class TDBLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDBLineEdit(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source) { m_link.SetDataSource(source); }
    void SetDataField(const QString &fieldName) { m_link.SetFieldName(fieldName); }
    TDataField *Field() const { return m_link.Field(); }
    TFieldDataLink &DataLink() { return m_link; }
    // The edit only shows its field, whatever state the row is in: the program gives the value.
    void SetShowOnly(bool showOnly);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    // The edit mask of the field; a subclass may give one where the field has none.
    virtual QString EditMaskFor(const TDataField &field) const;

private:
    void ShowField();
    void WriteField();

    TFieldDataLink m_link;
    TTextLimit m_limit;
    bool m_showOnly = false;
};
