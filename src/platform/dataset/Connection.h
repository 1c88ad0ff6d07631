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
    // Whether the connection to the server is gone: a call failed because the server closed it,
    // or the server stopped answering and the call was cut off.
    bool Lost() const;
    // Connects anew when the connection is lost, and then lets OnReconnected read the queries
    // again. While the server does not answer, raises ConnectionLostError and stays lost, so that
    // the next step tries again. Every step of the program that reaches the database runs it first.
    void Recover();
    // Reads the queries again after a new connection: what the lost transaction held is gone.
    std::function<void()> OnReconnected;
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
    // After the last row of a read: raises DatabaseError when the read ended with an error.
    static void CheckFetched(const QSqlQuery &query);

private:
    QSqlQuery Run(const QString &sql, const TParamBinder &binder, bool forwardOnly);
    void CheckConnected();
    void StartTransaction();
    void EndTransaction(const QString &statement);
    void CloseAttachment();
    void DropAttachment();

    QString m_driver;
    QString m_connectionName;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
    QString m_connectOptions;
    unsigned int m_handle = 0;
    bool m_recovering = false;
    bool m_awaitingServer = false; // lost, and the server has not answered a new attach yet
};
