#pragma once

#include "platform/dataset/FieldDef.h"

#include <QCollator>
#include <QVariant>
#include <memory>
#include <vector>

// One column of a sort order.
struct TSortColumn {
    int Column = 0;
    bool Descending = false;
};

// The rows of a data set, kept column by column in the columns' own types: a customer table of
// 100 000 rows holds its numbers as plain numbers, and a column that is NULL in every row (the
// reserved columns) holds no memory at all.
class TColumnStore {
public:
    TColumnStore();
    ~TColumnStore();
    TColumnStore(const TColumnStore &) = delete;
    TColumnStore &operator=(const TColumnStore &) = delete;

    // Drops every row and sets the columns' types.
    void Reset(const std::vector<TFieldType> &types);
    int RowCount() const { return m_rowCount; }
    // Adds a row of NULLs and returns its index.
    int AppendRow();

    QVariant Value(int row, int column) const;
    // Takes a value already of the column's type, or NULL.
    void SetValue(int row, int column, const QVariant &value);
    QVariantList Row(int row) const;
    void SetRow(int row, const QVariantList &values);

    // Orders two rows by one column: NULL first, numbers and dates by value, texts by the collator.
    int Compare(int column, int rowA, int rowB, const QCollator &collator) const;

    // Whether row a goes before row b in the given order.
    bool Less(int rowA, int rowB, const std::vector<TSortColumn> &order, const QCollator &collator) const;

    // Sorts store rows by the given order; rows that compare equal keep their order.
    void SortRows(std::vector<int> &rows, const std::vector<TSortColumn> &order,
                  const QCollator &collator) const;

    // The stored text of a row of a text column, without a copy; nullptr for NULL.
    const QString *Text(int row, int column) const;

    void Swap(TColumnStore &other) noexcept;

    class TColumn;

private:
    std::vector<std::unique_ptr<TColumn>> m_columns;
    int m_rowCount = 0;
};
