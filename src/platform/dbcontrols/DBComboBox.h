#pragma once

#include "platform/dbcontrols/FieldDataLink.h"
#include "platform/dbcontrols/TextLimit.h"

#include <QComboBox>

class TDataField;
class TDataSource;

// A combo box bound to a text field: a drop-down list, or (the default) a box that also takes free
// text. When the focus leaves it, the field receives its text, and then a text that is not empty
// and equals no entry (letter case ignored) raises notInList. A picked entry longer than the column
// is stored cut and is no new text.
class TDBComboBox : public QComboBox {
    Q_OBJECT

public:
    enum class TStyle { DropDown, DropDownList };

    explicit TDBComboBox(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source) { m_link.SetDataSource(source); }
    void SetDataField(const QString &fieldName) { m_link.SetFieldName(fieldName); }
    TDataField *Field() const { return m_link.Field(); }
    void SetStyle(TStyle style);
    // Replaces the entries and shows the field's value again.
    void SetItems(const QStringList &items);
    // Whether an entry equals the text, letter case ignored; an entry longer than the column counts
    // as the text the column would store of it.
    bool IsInList(const QString &text) const;
    // The Enter key moves to the next field, as in the other edits of a form, instead of being left
    // to the box.
    void SetEnterMovesOn(bool movesOn) { m_enterMovesOn = movesOn; }

signals:
    void notInList(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowField();
    void WriteField();

    TFieldDataLink m_link;
    TTextLimit m_limit;
    bool m_enterMovesOn = false;
};
