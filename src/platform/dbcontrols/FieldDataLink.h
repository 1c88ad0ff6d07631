#pragma once

#include "platform/dataset/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFocusEvent;
class QWidget;
class TDataField;

// Binds one control to one field of a data source. The control tells the link when the user types
// and says how to show the field and how to write its text back; the link knows when to do which.
class TFieldDataLink : public QObject {
    Q_OBJECT

public:
    explicit TFieldDataLink(QWidget *control);
    ~TFieldDataLink() override;

    void SetDataSource(TDataSource *source);
    TDataSource *DataSource() const { return m_source; }
    void SetFieldName(const QString &name);
    const QString &FieldName() const { return m_fieldName; }
    // The field while the source is enabled and its data set open; nullptr otherwise.
    TDataField *Field() const;
    bool CanModify() const;

    // The user changed the control's text: remembered until written, and the data set goes into
    // edit state where the source allows it. When the data set refuses the edit, the control shows
    // the field's value again.
    void UserChanged();
    bool Modified() const { return m_modified; }
    // Writes typed text into the field; a refused text raises ConvertError and stays typed.
    void UpdateRecord();
    // The same when the focus leaves the control: a refused text is reported from the event loop,
    // after the focus has gone back to the control.
    void UpdateRecordOnFocusOut();
    // Whether the control's losing the focus leaves it. A popup of its own does not, nor does a
    // modal box coming up over its window: the text stays typed, so that a box about a refused text
    // does not make the control refuse it again.
    bool LeftBy(const QFocusEvent &event) const;
    // Shows the field's value again and forgets typed text.
    void Reset();

    // Shows the field's value, or nothing when Field() is nullptr.
    std::function<void()> OnDataChange;
    // Writes the control's text into Field().
    std::function<void()> OnUpdateData;

private:
    QWidget *m_control;
    QPointer<TDataSource> m_source;
    QString m_fieldName;
    bool m_modified = false;
    bool m_startingEdit = false;
};
