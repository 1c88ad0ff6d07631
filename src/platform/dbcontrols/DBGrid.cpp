#include "DBGrid.h"

#include "platform/Guard.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Dataset.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// Lets the grid's hook see every cell before the default drawing.
class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TDBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The data set's current row is the selected one, also where a click beside the rows has
        // cleared the view's selection.
        cell.state.setFlag(QStyle::State_Selected, index.data(TDatasetTableModel::CurrentRowRole).toBool());
        const TDataField *field = m_grid->ColumnField(index.column());
        if (m_grid->DrawColumnCell() && field)
            m_grid->DrawColumnCell()(painter, cell, index.row(), *field);
        m_grid->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, m_grid);
    }

private:
    TDBGrid *m_grid;
};

} // namespace

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent), m_model(new TDatasetTableModel(this))
{
    setModel(m_model);
    setItemDelegate(new TGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    // A bold title marks the sorted column alone, not every column of the selected row.
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded([&] { emit titleClicked(column, m_model->FieldAt(column)); }); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { RunGuarded([&] { RowClicked(current); }); });
    // Column widths the user set survive the model's resets.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_headerState = horizontalHeader()->saveState();
        m_headerColumns = m_model->columnCount();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_headerColumns == m_model->columnCount())
            horizontalHeader()->restoreState(m_headerState);
        ShowCurrentRow();
    });
}

void TDBGrid::SetDataSource(TDataSource *source)
{
    if (DataSource())
        disconnect(DataSource(), nullptr, this, nullptr);
    m_model->SetDataSource(source);
    if (source)
        connect(source, &TDataSource::dataChanged, this, &TDBGrid::ShowCurrentRow);
    ShowCurrentRow();
}

// A click beside the rows, or a Ctrl click on the current one, leaves the current row selected.
QItemSelectionModel::SelectionFlags TDBGrid::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// A refused post keeps the old row current, and the grid shows that.
void TDBGrid::RowClicked(const QModelIndex &current)
{
    TDataset *dataset = DataSource() ? DataSource()->DataSet() : nullptr;
    if (m_showing || !current.isValid() || !dataset || !dataset->Active())
        return;
    try {
        dataset->SetRecNo(current.row());
    } catch (...) {
        ShowCurrentRow();
        throw;
    }
}

void TDBGrid::ShowCurrentRow()
{
    TDataset *dataset = DataSource() ? DataSource()->DataSet() : nullptr;
    const int row = dataset && m_model->rowCount() > 0 ? dataset->RecNo() : -1;
    m_showing = true;
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, std::max(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    m_showing = false;
}
