/*
 * Builds the write statements of one table as lists of lines, with :column parameters for new
 * values and :OLD_column parameters in the WHERE lines for the key as read.
 */
#include "UpdateSQL.h"

TUpdateSQL::TUpdateSQL(const QString &table, const QStringList &keyFields, TKeyMatch match)
    : m_table(table), m_keyFields(keyFields), m_match(match)
{
}

void TUpdateSQL::Build(const QStringList &columns)
{
    // A second Build keeps the first statements, even for other columns; ModifySQLOf builds an
    // update over any column list.
    if (IsBuilt())
        return;
    QStringList params;
    for (const QString &column : columns)
        params.append(QLatin1Char(':') + column);
    InsertSQL = {QStringLiteral("INSERT INTO %1").arg(m_table),
                 QStringLiteral("  (%1)").arg(columns.join(", ")), QStringLiteral("VALUES"),
                 QStringLiteral("  (%1)").arg(params.join(", "))};
    ModifySQL = ModifySQLOf(columns);
    DeleteSQL = QStringList{QStringLiteral("DELETE FROM %1").arg(m_table)} + WhereLines();
    RefreshSQL = QStringList{QStringLiteral("SELECT %1").arg(columns.join(", ")),
                             QStringLiteral("FROM %1").arg(m_table)} +
                 WhereLines();
    LockSQL = QStringList{QStringLiteral("SELECT 1 FROM %1").arg(m_table)} + WhereLines() +
              QStringList{QStringLiteral("WITH LOCK")};
    // The locking read adds WITH LOCK to the plain read, so both find the row through the same
    // WHERE lines.
    RefreshLockedSQL = RefreshSQL + QStringList{QStringLiteral("WITH LOCK")};
}

QStringList TUpdateSQL::ModifySQLOf(const QStringList &columns) const
{
    return QStringList{QStringLiteral("UPDATE %1 SET").arg(m_table)} + Assignments(columns) + WhereLines();
}

QStringList TUpdateSQL::Assignments(const QStringList &columns)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments.append(QStringLiteral("  %1 = :%1,").arg(column));
    // Removes the comma after the last assignment.
    assignments.last().chop(1);
    return assignments;
}

// A table without a key finds its rows by old values in which NULL matches NULL. The driver cannot
// send NULL for a parameter tested with "IS NULL", so the comparison is the one that treats NULL as
// a value.
QStringList TUpdateSQL::WhereLines() const
{
    const QString pattern = m_match == TKeyMatch::Equal
                                ? QStringLiteral("  %1.%2 = :OLD_%2")
                                : QStringLiteral("  %1.%2 IS NOT DISTINCT FROM :OLD_%2");
    // For table T with keys A and B this gives "WHERE", "  T.A = :OLD_A AND" and "  T.B = :OLD_B";
    // chop(4) removes the last " AND".
    QStringList lines{QStringLiteral("WHERE")};
    for (const QString &key : m_keyFields)
        lines.append(pattern.arg(m_table, key) + QStringLiteral(" AND"));
    lines.last().chop(4);
    return lines;
}
