/*
 * Compares three copies of a row column by column: Changed finds the columns edited here, the
 * constructor keeps as clashing those whose stored value no longer equals the value read, Merged
 * lays the other edits over the stored row, and Error words the refusal from the clashing columns.
 * Columns are positions in the row lists, so read, edited and stored must have the same length and
 * order.
 */
#include "RowConflict.h"

#include "platform/AppError.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"

#include <QStringList>

const QString TRowConflict::kText =
    QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.");

TRowConflict::TRowConflict(const QVariantList &read, const QVariantList &edited, const QVariantList &stored)
    : m_edited(edited), m_stored(stored), m_changed(Changed(read, edited))
{
    // A column clashes only if it was changed here and the database moved away from the value
    // read; e.g. read 5, edited 7, stored 9 clashes, while read 5, edited 7, stored 5 does not.
    for (int column : std::as_const(m_changed)) {
        if (!SameValue(read[column], stored[column]))
            m_clashing.append(column);
    }
}

QList<int> TRowConflict::Changed(const QVariantList &read, const QVariantList &edited)
{
    QList<int> columns;
    for (int column = 0; column < edited.size(); ++column) {
        if (!SameValue(read[column], edited[column]))
            columns.append(column);
    }
    return columns;
}

bool TRowConflict::SameValue(const QVariant &a, const QVariant &b)
{
    // Two NULLs give true and exactly one NULL gives false; only two non-NULL values are compared
    // with ==.
    return a.isNull() == b.isNull() && (a.isNull() || a == b);
}

QVariantList TRowConflict::Merged() const
{
    QVariantList row = m_stored;
    for (int column : m_changed) {
        if (!m_clashing.contains(column))
            row[column] = m_edited[column];
    }
    return row;
}

DatabaseError TRowConflict::Error(const TDataset &dataset) const
{
    QStringList fields;
    for (int column : m_clashing) {
        const TDataField &field = *dataset.Field(column);
        const QString typed = TFieldText::Format(field, m_edited[column]);
        fields.append(QStringLiteral("%1 (Ihre Eingabe: %2)")
                          .arg(field.Caption(), typed.isEmpty() ? QStringLiteral("leer") : typed));
    }
    QString text =
        kText + QStringLiteral("\n\nDort geändert: %1.\nAngezeigt werden die dort gespeicherten Werte.")
                    .arg(fields.join(QStringLiteral(", ")));
    // More changed than clashing columns means Merged carried edits that are not yet written.
    if (m_changed.size() > m_clashing.size())
        text += QStringLiteral("\nIhre übrigen Änderungen sind noch nicht gespeichert; das nächste Speichern "
                               "speichert sie.");
    return DatabaseError(text);
}

DatabaseError TRowConflict::Deleted()
{
    return DatabaseError(kText + QStringLiteral("\n\nDer Datensatz wurde dort gelöscht; Ihre Änderungen sind "
                                                "nicht gespeichert."));
}

// The engine reports it with its English texts; they are the same on every server version in use.
bool TRowConflict::IsEngineConflict(const DatabaseError &error)
{
    return error.text().contains(QLatin1String("update conflicts with concurrent update")) ||
           error.text().contains(QLatin1String("deadlock"));
}
