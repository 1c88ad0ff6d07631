#pragma once

#include "platform/dbcontrols/DatasetTableModel.h"

#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>

class TDataField;
class TDataSource;

// A read-only grid over a data source: one row per row of the data set, the selected row being
// its current row. Clicking a row makes it current (posting a pending change first); clicking a
// column title reports the column.
class TDBGrid : public QTableView {
    Q_OBJECT

public:
    // Runs before a cell is drawn; may paint the background or change the option (colours, font).
    using TDrawColumnCell = std::function<void(QPainter *painter, QStyleOptionViewItem &option, int row,
                                               const TDataField &field)>;

    explicit TDBGrid(QWidget *parent = nullptr);

    void SetDataSource(TDataSource *source);
    TDataSource *DataSource() const { return m_model->DataSource(); }
    void SetColumns(const QList<TGridColumn> &columns) { m_model->SetColumns(columns); }
    void SetTitleBold(int column, bool bold) { m_model->SetTitleBold(column, bold); }
    TDataField *ColumnField(int column) const { return m_model->FieldAt(column); }
    void SetDrawColumnCell(const TDrawColumnCell &hook) { m_drawColumnCell = hook; }
    const TDrawColumnCell &DrawColumnCell() const { return m_drawColumnCell; }

signals:
    void titleClicked(int column, TDataField *field);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void RowClicked(const QModelIndex &current);
    void ShowCurrentRow();

    TDatasetTableModel *m_model;
    TDrawColumnCell m_drawColumnCell;
    bool m_showing = false;
    QByteArray m_headerState;
    int m_headerColumns = 0;
};
