#pragma once

#include "platform/dbcontrols/FieldDataLink.h"

#include <QPlainTextEdit>

class TDataField;
class TDataSource;

// A multi-line edit bound to a text field; takes no more characters than the column holds and
// writes its text into the field when it loses the focus or the row is posted. Lines are stored
// with CR LF between them, as the column counts them; LF alone is read as well.
class TDBMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TDBMemo(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source) { m_link.SetDataSource(source); }
    void SetDataField(const QString &fieldName) { m_link.SetFieldName(fieldName); }
    TDataField *Field() const { return m_link.Field(); }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ShowField();
    void ContentsChanged(int position, int removed, int added);

    TFieldDataLink m_link;
    bool m_showing = false;
    QString m_text; // as last shown or typed; a change of format alone is no edit
};
