#pragma once

#include "platform/dataset/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>

class TDataField;

// A grid column: the field shown and, where the grid sets its own, the title.
struct TGridColumn {
    QString FieldName;
    QString Title;
};

// The rows of a data set as a read-only table, read from the data set on demand: nothing is
// copied, so a grid over 100 000 customers costs only what is on screen.
class TDatasetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Whether a cell lies in the data set's current row: the one row that is painted as current,
    // whatever the view's own selection holds.
    static constexpr int CurrentRowRole = Qt::UserRole + 1;

    explicit TDatasetTableModel(QObject *parent = nullptr);

    void SetDataSource(TDataSource *source);
    TDataSource *DataSource() const { return m_source; }
    // Without columns, every field is shown with its display label.
    void SetColumns(const QList<TGridColumn> &columns);
    TDataField *FieldAt(int column) const;
    void SetTitleBold(int column, bool bold);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool Showing() const;
    int CurrentRow() const;
    void CurrentRowChanged();
    void EmitRowChanged(int row);

    QPointer<TDataSource> m_source;
    QList<TGridColumn> m_columns;
    QSet<int> m_boldTitles;
    int m_paintedCurrentRow = -1; // the row last announced as current
};
