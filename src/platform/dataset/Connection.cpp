#include "Connection.h"

#include "platform/AppError.h"
#include "platform/BusyCursor.h"
#include "platform/WaitNotice.h"
#include "platform/dataset/FirebirdClient.h"
#include "platform/dataset/ServerWatch.h"
#include "platform/dataset/SqlParams.h"

#include <QAtomicInt>
#include <QSqlError>

namespace {

QAtomicInt connectionCounter;

QString errorText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

DatabaseError databaseError(const QSqlError &error)
{
    return DatabaseError(QStringLiteral("Datenbankfehler: %1").arg(errorText(error)));
}

// A failed call on a connection that has gone is told as such, never with the client's text.
[[noreturn]] void raiseFailure(TServerWatch::THandle handle, const QSqlError &error)
{
    if (TServerWatch::CheckLost(handle))
        throw TServerWatch::LostError(handle);
    throw databaseError(error);
}

TServerWatch::THandle handleOf(const QSqlQuery &query)
{
    return TServerWatch::HandleOf(query.driver());
}

DatabaseError connectError(const QString &database, const QString &reason)
{
    return DatabaseError(
        QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen: %2").arg(database, reason));
}

// How long a connection waits for a database server that does not answer.
constexpr int kServerAnswerSeconds = 10;

// Qt's driver would wait minutes for a server that accepts the connection but never answers; a
// first attach with a timeout finds out.
void checkServerAnswers(const QString &database, const QString &user, const QString &password)
{
    if (!TFirebirdClient::IsServerAccess(database))
        return;
    const QString refused = TFirebirdClient::TryAttach(database, user, password, kServerAnswerSeconds);
    if (!refused.isEmpty())
        throw connectError(database, refused);
}

} // namespace

TConnection::TConnection(const QString &driver)
    : m_driver(driver),
      m_connectionName(QStringLiteral("tarvix-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

TConnection::~TConnection()
{
    Disconnect();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase TConnection::Database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void TConnection::Connect()
{
    if (Connected())
        return;
    if (!QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::addDatabase(m_driver, m_connectionName);
    QSqlDatabase db = Database();
    if (!db.isValid())
        throw DatabaseError(QStringLiteral("Der Datenbanktreiber %1 ist nicht verfügbar.").arg(m_driver));
    db.setDatabaseName(m_databaseName);
    db.setUserName(m_userName);
    db.setPassword(m_password);
    db.setConnectOptions(m_connectOptions);
    TBusyCursor busy;
    if (m_driver == QLatin1String("QIBASE")) {
        checkServerAnswers(m_databaseName, m_userName, m_password);
        TFirebirdClient::PrepareAttach();
    }
    if (!db.open())
        throw connectError(m_databaseName, errorText(db.lastError()));
    m_handle = TServerWatch::HandleOf(db.driver());
    TServerWatch::Forget(m_handle);
    if (TFirebirdClient::IsServerAccess(m_databaseName))
        TServerWatch::WatchServer(m_handle);
    StartTransaction();
}

void TConnection::Disconnect()
{
    m_awaitingServer = false;
    if (Connected())
        CloseAttachment();
}

// A server that does not answer keeps neither the rollback nor the detach waiting beyond the watch.
void TConnection::CloseAttachment()
{
    {
        TServerWatch::TCall call(m_handle);
        QSqlDatabase db = Database();
        db.rollback();
        db.close();
    }
    TServerWatch::Forget(m_handle);
    m_handle = 0;
}

bool TConnection::Connected() const
{
    return QSqlDatabase::contains(m_connectionName) && Database().isOpen();
}

bool TConnection::Lost() const
{
    return m_awaitingServer || (Connected() && TServerWatch::IsLost(m_handle));
}

void TConnection::Recover()
{
    if (!Lost() || m_recovering)
        return;
    m_recovering = true;
    try {
        TWaitNotice notice(QStringLiteral("Verbinde neu mit dem Datenbankserver …"));
        DropAttachment();
        Connect();
    } catch (const DatabaseError &error) {
        m_recovering = false;
        m_awaitingServer = true;
        throw ConnectionLostError(
            QStringLiteral("Die Verbindung zum Datenbankserver ist unterbrochen. %1 Die Eingaben bleiben "
                           "erhalten; beim nächsten Schritt versucht das Programm erneut, sich zu verbinden.")
                .arg(error.text()));
    }
    m_recovering = false;
    m_awaitingServer = false;
    if (OnReconnected)
        OnReconnected();
}

// The driver of a lost connection may still count a transaction that the server has forgotten, and
// would refuse to begin another: the connection is made with a new driver.
void TConnection::DropAttachment()
{
    if (Connected())
        CloseAttachment();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void TConnection::Commit()
{
    CheckConnected();
    EndTransaction(QStringLiteral("COMMIT"));
}

void TConnection::Rollback()
{
    CheckConnected();
    EndTransaction(QStringLiteral("ROLLBACK"));
}

// Qt's own commit and rollback forget the transaction even when the database refuses to end it
// (full disk, I/O error): it then lives on with its locks until the program ends, and every later
// statement runs in a transaction of its own that commits at once. Sent as a statement, COMMIT or
// ROLLBACK leaves the transaction in Qt's hands: Qt's rollback afterwards ends a refused one, and
// only makes Qt forget one that has ended. Either way the next transaction is open before the
// refusal is reported.
void TConnection::EndTransaction(const QString &statement)
{
    QSqlDatabase db = Database();
    TBusyCursor busy;
    TServerWatch::TCall call(m_handle);
    QSqlError refused;
    {
        QSqlQuery end(db);
        if (!end.exec(statement))
            refused = end.lastError();
    }
    db.rollback();
    StartTransaction();
    if (refused.isValid())
        raiseFailure(m_handle, refused);
}

void TConnection::StartTransaction()
{
    QSqlDatabase db = Database();
    TServerWatch::TCall call(m_handle);
    if (!db.transaction())
        raiseFailure(m_handle, db.lastError());
}

void TConnection::CheckConnected()
{
    Recover();
    if (!Connected())
        throw DatabaseError(QStringLiteral("Keine Verbindung zur Datenbank."));
}

QSqlQuery TConnection::Select(const QString &sql, const TParamBinder &binder)
{
    return Run(sql, binder, true);
}

void TConnection::Execute(const QString &sql, const TParamBinder &binder)
{
    Run(sql, binder, false);
}

int TConnection::ExecuteRows(const QString &sql, const TParamBinder &binder)
{
    return Run(sql, binder, false).numRowsAffected();
}

QSqlQuery TConnection::Prepare(const QString &sql)
{
    CheckConnected();
    QSqlQuery query(Database());
    TServerWatch::TCall call(m_handle);
    if (!query.prepare(sql))
        raiseFailure(m_handle, query.lastError());
    return query;
}

void TConnection::Exec(QSqlQuery &query)
{
    TServerWatch::TCall call(handleOf(query));
    if (!query.exec())
        raiseFailure(handleOf(query), query.lastError());
}

void TConnection::CheckFetched(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        raiseFailure(handleOf(query), query.lastError());
}

QSqlQuery TConnection::Run(const QString &sql, const TParamBinder &binder, bool forwardOnly)
{
    CheckConnected();
    TBusyCursor busy;
    QSqlQuery query(Database());
    TServerWatch::TCall call(m_handle);
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        raiseFailure(m_handle, query.lastError());
    for (const QString &name : TSqlParams::Names(sql))
        query.bindValue(QLatin1Char(':') + name, binder(name));
    Exec(query);
    return query;
}
