#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class TDataField;
class TDataset;
class TFieldDataLink;

// What controls attach to. A disabled data source shows nothing in its controls, and they cannot
// edit; with AutoEdit (the default) typing into a control puts the data set into edit state.
class TDataSource : public QObject {
    Q_OBJECT

public:
    explicit TDataSource(QObject *parent = nullptr);
    ~TDataSource() override;

    void SetDataSet(TDataset *dataset);
    TDataset *DataSet() const;
    void SetEnabled(bool enabled);
    bool Enabled() const { return m_enabled; }
    void SetAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    bool AutoEdit() const { return m_autoEdit; }

    // Whether a control holds typed text not yet written into its field.
    bool HasPendingEdits() const;
    // Lets every control write its typed text into its field.
    void UpdateRecord();

    void AddLink(TFieldDataLink *link);
    void RemoveLink(TFieldDataLink *link);

signals:
    // Everything may have changed: rows, current row, state, activity or this source's switch.
    void dataChanged();
    // The rows themselves changed (read, sorted, added, removed), or this source's switch.
    void rowsChanged();
    // One field of the current row changed, or all of them (nullptr).
    void fieldChanged(TDataField *field);
    void stateChanged();

private:
    QPointer<TDataset> m_dataset;
    QList<TFieldDataLink *> m_links;
    bool m_enabled = true;
    bool m_autoEdit = true;
};
