#pragma once

#include <QString>
#include <QStringList>

// The insert, update and delete statements that write a data set's rows back to its table, one
// line per entry. Every column is written by name; an OLD_ parameter carries a column's value as
// it was read, so an update may change the key itself.
class TUpdateSQL {
public:
    enum class TKeyMatch { Equal, NullMatchesNull };

    TUpdateSQL() = default;
    TUpdateSQL(const QString &table, const QStringList &keyFields, TKeyMatch match = TKeyMatch::Equal);

    // Builds the statements over the given columns unless they exist already.
    void Build(const QStringList &columns);
    bool IsBuilt() const { return !InsertSQL.isEmpty(); }
    const QString &TableName() const { return m_table; }

    QStringList InsertSQL;
    QStringList ModifySQL;
    QStringList DeleteSQL;
    // Reads the columns of one row by its old key values.
    QStringList RefreshSQL;
    // Finds one row by its old key values and locks it against other writers.
    QStringList LockSQL;
    // Reads the columns of one row by its old key values and locks it, inside the posting transaction.
    QStringList RefreshLockedSQL;

    // Writes only the given columns of one row found by its old key values.
    QStringList ModifySQLOf(const QStringList &columns) const;

private:
    QStringList WhereLines() const;
    static QStringList Assignments(const QStringList &columns);

    QString m_table;
    QStringList m_keyFields;
    TKeyMatch m_match = TKeyMatch::Equal;
};
