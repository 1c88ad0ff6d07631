/*
 * Presents the rows of a data source's data set as a read-only table whose cells are formatted
 * from the data set on each request. Rows, and columns without an explicit list, exist only while
 * Showing() holds. Structural changes (a new source, new columns, rowsChanged) reset the model.
 * Data, field and state changes repaint only the old and new current row, which is tracked in
 * m_paintedCurrentRow. The view learns which row is current through CurrentRowRole.
 */
#include "DatasetTableModel.h"

#include "platform/dataset/DataField.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"

#include <QFont>
#include <utility>

TDatasetTableModel::TDatasetTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void TDatasetTableModel::SetDataSource(TDataSource *source)
{
    // The reset brackets the swap so that views re-read everything. The old source is disconnected
    // first, so it no longer drives this model.
    beginResetModel();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &TDataSource::rowsChanged, this, [this] {
            beginResetModel();
            // Every row repaints after a reset, so the current row counts as already painted.
            m_paintedCurrentRow = CurrentRow();
            endResetModel();
        });
        connect(source, &TDataSource::dataChanged, this, &TDatasetTableModel::CurrentRowChanged);
        connect(source, &TDataSource::fieldChanged, this, &TDatasetTableModel::CurrentRowChanged);
        connect(source, &TDataSource::stateChanged, this, &TDatasetTableModel::CurrentRowChanged);
    }
    m_paintedCurrentRow = CurrentRow();
    endResetModel();
}

void TDatasetTableModel::SetColumns(const QList<TGridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    m_paintedCurrentRow = CurrentRow();
    endResetModel();
}

bool TDatasetTableModel::Showing() const
{
    // Needs the whole chain: a source still alive, enabled, with a data set that is open.
    return m_source && m_source->Enabled() && m_source->DataSet() && m_source->DataSet()->Active();
}

TDataField *TDatasetTableModel::FieldAt(int column) const
{
    if (!Showing())
        return nullptr;
    TDataset *dataset = m_source->DataSet();
    // Without explicit columns, a column is the field's index in the data set.
    if (m_columns.isEmpty())
        return column < dataset->FieldCount() ? dataset->Field(column) : nullptr;
    // With explicit columns, the field is found by name; an unknown name or an out-of-range column
    // gives nullptr.
    return column < m_columns.size() ? dataset->FindField(m_columns[column].FieldName) : nullptr;
}

void TDatasetTableModel::SetTitleBold(int column, bool bold)
{
    if (bold)
        m_boldTitles.insert(column);
    else
        m_boldTitles.remove(column);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int TDatasetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !Showing() ? 0 : m_source->DataSet()->RecordCount();
}

int TDatasetTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Explicit columns keep their count while the data set is closed, so the header keeps its
    // titles and the cells stay empty.
    if (!m_columns.isEmpty())
        return int(m_columns.size());
    return Showing() ? m_source->DataSet()->FieldCount() : 0;
}

QVariant TDatasetTableModel::data(const QModelIndex &index, int role) const
{
    const TDataField *field = FieldAt(index.column());
    // Refuses cells without a field and rows the data set no longer has.
    if (!field || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return TFieldText::Format(*field, field->DataSet().ValueAt(index.row(), field->Index()));
    if (role == Qt::TextAlignmentRole)
        return int(field->Alignment());
    // The grid's delegate draws a cell as selected exactly when this is true.
    if (role == CurrentRowRole)
        return index.row() == CurrentRow();
    return {};
}

QVariant TDatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::FontRole && m_boldTitles.contains(section)) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role != Qt::DisplayRole)
        return {};
    // Title order: the column's own title, then the field's display label, then the column's field
    // name when the field is not found, else empty.
    if (section < m_columns.size() && !m_columns[section].Title.isEmpty())
        return m_columns[section].Title;
    const TDataField *field = FieldAt(section);
    return field ? field->DisplayLabel()
                 : (section < m_columns.size() ? m_columns[section].FieldName : QString());
}

Qt::ItemFlags TDatasetTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int TDatasetTableModel::CurrentRow() const
{
    // -1 when nothing is showing or the data set has no rows, so then no row looks current.
    return Showing() && m_source->DataSet()->RecordCount() > 0 ? m_source->DataSet()->RecNo() : -1;
}

// The row that was current is repainted too, so that only one row ever looks current.
void TDatasetTableModel::CurrentRowChanged()
{
    // Example: the current row moves from 3 to 5, so rows 3 and 5 are announced. If it stays at 5
    // because a field changed, only row 5 is announced, which shows the new value.
    const int previous = std::exchange(m_paintedCurrentRow, CurrentRow());
    if (previous != m_paintedCurrentRow)
        EmitRowChanged(previous);
    EmitRowChanged(m_paintedCurrentRow);
}

void TDatasetTableModel::EmitRowChanged(int row)
{
    // Skips -1 and rows beyond the end; otherwise announces the row from its first to its last
    // column.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}
