/*
 * Builds a fresh shop database file in a temporary folder and gives tests short-lived connections
 * to it. Each helper opens its own connection, set up the same way as the data module's. So Seed
 * writes and commits as another program would, and Committed reads only what is already committed.
 */
#include "TestDatabase.h"

#include <QDir>
#include <QFile>

#include "data/Daba.h"
#include "data/DabaInstaller.h"
#include "platform/dataset/Connection.h"

#include <QTest>

namespace {

// Parameter callback for statements without parameters: every name it is asked for gets an empty
// QVariant.
QVariant noParams(const QString &)
{
    return {};
}

void connect(TConnection &connection, const QString &path)
{
    TDaba::ConfigureConnection(connection);
    connection.SetDatabaseName(path);
    connection.Connect();
}

} // namespace

// m_path reads m_dir, so m_dir must stay declared before m_path in the class; members are
// initialised in declaration order.
TTestDatabase::TTestDatabase() : m_path(m_dir.path() + QStringLiteral("/MELVORIS3.FDB"))
{
    TDabaInstaller::CreateDatabase(m_path);
}

void TTestDatabase::Seed(const QStringList &statements) const
{
    TConnection connection;
    connect(connection, m_path);
    for (const QString &statement : statements)
        connection.Execute(statement, noParams);
    connection.Commit();
}

void TTestDatabase::Attach(TConnection &connection) const
{
    connect(connection, m_path);
}

QVariant TTestDatabase::Committed(const QString &sql) const
{
    TConnection connection;
    connect(connection, m_path);
    QSqlQuery query = connection.Select(sql, noParams);
    // When the query yields no row, the result is an invalid QVariant, which toInt turns into 0.
    return query.next() ? query.value(0) : QVariant();
}

bool TTestDatabase::CopyInto(const QString &folder) const
{
    // The folder is made first; QFile::copy does not overwrite, so it returns false when the
    // folder already holds that file.
    return QDir().mkpath(folder) &&
           QFile::copy(m_path, QDir(folder).filePath(QStringLiteral("MELVORIS3.FDB")));
}
