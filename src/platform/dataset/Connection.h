#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>

// One database connection with one explicit transaction that is always open while connected:
// nothing becomes permanent before Commit. Every connection object has a connection name of its
// own, so several may live side by side (one per test case).
class TConnection {
public:
    // Gives each parameter of a statement its value, asked by name (without the colon).
    using TParamBinder = std::function<QVariant(const QString &name)>;

    explicit TConnection(const QString &driver = QStringLiteral("QIBASE"));
    ~TConnection();
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    void SetDatabaseName(const QString &name) { m_databaseName = name; }
    const QString &DatabaseName() const { return m_databaseName; }
    void SetUserName(const QString &name) { m_userName = name; }
    void SetPassword(const QString &password) { m_password = password; }
    void SetConnectOptions(const QString &options) { m_connectOptions = options; }

    // Raises DatabaseError with the client's text when the database cannot be opened.
    void Connect();
    // Rolls back what was not committed.
    void Disconnect();
    bool Connected() const;
    // Makes everything sent so far permanent and opens the next transaction. A refused commit
    // (or rollback) raises DatabaseError; what it would have ended is rolled back, and the next
    // transaction is open all the same.
    void Commit();
    void Rollback();

    // A read statement, executed and positioned before its first row, readable forward only.
    QSqlQuery Select(const QString &sql, const TParamBinder &binder);
    // A statement that writes; raises DatabaseError with the client's text when the database refuses it.
    void Execute(const QString &sql, const TParamBinder &binder);
    // The same for an insert, update or delete; returns the number of rows it wrote.
    int ExecuteRows(const QString &sql, const TParamBinder &binder);
    // A statement prepared once and run often, for bulk loads; it lives until the next Commit.
    QSqlQuery Prepare(const QString &sql);

    const QString &ConnectionName() const { return m_connectionName; }
    QSqlDatabase Database() const;

    // Runs a prepared statement; raises DatabaseError when the database refuses it.
    static void Exec(QSqlQuery &query);

private:
    QSqlQuery Run(const QString &sql, const TParamBinder &binder, bool forwardOnly);
    void CheckConnected() const;
    void StartTransaction();
    void EndTransaction(const QString &statement);

    QString m_driver;
    QString m_connectionName;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
    QString m_connectOptions;
};
