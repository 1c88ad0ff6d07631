#pragma once

#include <QList>
#include <QVariant>

class DatabaseError;
class TDataset;

// What the post of an edited row finds when it compares three states of the row: as this
// workstation read it when the edit began, as it was edited here, and as the database stores it now.
// The columns changed here that another workstation has changed meanwhile clash; all others merge.
class TRowConflict {
public:
    // The refusal of a post that would overwrite another workstation's change.
    static const QString kText;

    TRowConflict(const QVariantList &read, const QVariantList &edited, const QVariantList &stored);

    // The columns whose edited value differs from the value read.
    static QList<int> Changed(const QVariantList &read, const QVariantList &edited);
    // NULL equals only NULL.
    static bool SameValue(const QVariant &a, const QVariant &b);

    // The columns changed here that the database no longer holds as read.
    const QList<int> &Clashing() const { return m_clashing; }
    // The row as stored, with this workstation's changes of the columns that do not clash.
    QVariantList Merged() const;
    // kText, naming each clashing field with the value typed here, and whether further changes
    // stay pending.
    DatabaseError Error(const TDataset &dataset) const;

    // A row gone from the database (deleted, or its key changed) when an update looked for it.
    static DatabaseError Deleted();
    // Whether the database refused a statement because another transaction had changed the row after
    // this one began (the engine's "update conflicts with concurrent update").
    static bool IsEngineConflict(const DatabaseError &error);

private:
    QVariantList m_edited;
    QVariantList m_stored;
    QList<int> m_changed;
    QList<int> m_clashing;
};
