/*
 * Mediates between one control and one field. The control reports typing through UserChanged and
 * stores its text through OnUpdateData; the link answers the source's signals by calling
 * OnDataChange through Reset. m_modified marks typed text that is not yet written: it keeps state
 * changes from overwriting typing and lets UpdateRecord skip untouched controls. m_startingEdit
 * suppresses Reset while UserChanged puts the data set into edit state. The link registers with
 * its source in SetDataSource and unregisters on a change of source or on destruction.
 */
#include "FieldDataLink.h"

#include "platform/AppError.h"
#include "platform/Guard.h"
#include "platform/dataset/DataField.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Dataset.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>
#include <exception>

// The control is the QObject parent, so the link is destroyed with it.
TFieldDataLink::TFieldDataLink(QWidget *control) : QObject(control), m_control(control) {}

TFieldDataLink::~TFieldDataLink()
{
    if (m_source)
        m_source->RemoveLink(this);
}

void TFieldDataLink::SetDataSource(TDataSource *source)
{
    if (m_source) {
        m_source->RemoveLink(this);
        disconnect(m_source, nullptr, this, nullptr);
    }
    m_source = source;
    if (source) {
        source->AddLink(this);
        connect(source, &TDataSource::dataChanged, this, &TFieldDataLink::Reset);
        connect(source, &TDataSource::fieldChanged, this, [this](TDataField *field) {
            // A null field stands for every field, so the control refreshes then too.
            if (!field || field == Field())
                Reset();
        });
        connect(source, &TDataSource::stateChanged, this, [this] {
            // A state change refreshes only an untouched control, so typed text survives it.
            if (!m_modified)
                Reset();
        });
    }
    Reset();
}

void TFieldDataLink::SetFieldName(const QString &name)
{
    m_fieldName = name;
    Reset();
}

TDataField *TFieldDataLink::Field() const
{
    // A disabled source hides the field just as a closed data set does.
    TDataset *dataset = m_source && m_source->Enabled() ? m_source->DataSet() : nullptr;
    return dataset && dataset->Active() ? dataset->FindField(m_fieldName) : nullptr;
}

bool TFieldDataLink::CanModify() const
{
    const TDataField *field = Field();
    if (!field)
        return false;
    const TDatasetState state = field->DataSet().State();
    // With AutoEdit, typing starts editing, so the control is editable in browse state too.
    return m_source->AutoEdit() || state == TDatasetState::Edit || state == TDatasetState::Insert;
}

void TFieldDataLink::UserChanged()
{
    TDataField *field = Field();
    if (!field)
        return;
    m_modified = true;
    // Without AutoEdit the text is only remembered. The m_startingEdit check keeps a change made
    // while Edit() runs from calling Edit() again.
    if (!m_source->AutoEdit() || m_startingEdit)
        return;
    m_startingEdit = true;
    try {
        field->DataSet().Edit();
    } catch (...) {
        // The row stays as it was (another workstation holds it, or it is gone): so does the control.
        m_startingEdit = false;
        Reset();
        throw;
    }
    m_startingEdit = false;
}

void TFieldDataLink::UpdateRecord()
{
    // Nothing is written unless the user typed since the last Reset.
    if (!m_modified || !Field() || !OnUpdateData)
        return;
    OnUpdateData();
    // After the write the control shows the field's value as the field now holds it.
    Reset();
}

void TFieldDataLink::UpdateRecordOnFocusOut()
{
    try {
        UpdateRecord();
    } catch (const AppError &error) {
        // The error is reported from the event loop, after the focus change in progress has
        // finished. QPointer skips refocusing a control destroyed meanwhile. Errors that are not
        // AppError propagate.
        QPointer<QWidget> control = m_control;
        QTimer::singleShot(0, m_control, [control, error] {
            if (control)
                control->setFocus();
            ShowError(error);
        });
    }
}

bool TFieldDataLink::LeftBy(const QFocusEvent &event) const
{
    if (event.reason() == Qt::PopupFocusReason)
        return false;
    // Any reason other than a popup or a window switch leaves the control.
    if (event.reason() != Qt::ActiveWindowFocusReason)
        return true;
    const QWidget *active = QApplication::activeWindow();
    // On a window switch the control is left unless a modal window other than its own has become
    // active; no active window counts as leaving.
    return !active || active == m_control->window() || !active->isModal();
}

// Keeps the typed text while the data set is being put into edit state for it.
void TFieldDataLink::Reset()
{
    if (m_startingEdit)
        return;
    m_modified = false;
    if (OnDataChange)
        OnDataChange();
}
