#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class TConnection;

// A fresh shop database in a temporary folder of its own, made by the same code as init-db.
// Seed and Committed work through connections of their own, as another program would: Committed
// sees only what has been committed.
class TTestDatabase {
public:
    TTestDatabase();

    const QString &Path() const { return m_path; }
    QString Folder() const { return m_dir.path() + QLatin1Char('/'); }

    // Runs the statements and commits them.
    void Seed(const QStringList &statements) const;
    // Connects a connection of the test's own, as another workstation's would be.
    void Attach(TConnection &connection) const;
    // Copies the database file into a folder (made when missing) as MELVORIS3.FDB, where the
    // program finds a company's database; false when that fails.
    bool CopyInto(const QString &folder) const;
    // The first value of the first row of a query.
    QVariant Committed(const QString &sql) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};
