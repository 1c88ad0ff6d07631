/*
 * Runs one parameterless single-column SELECT through the Firebird client library in a transaction
 * of its own on the connection's attachment, inside a TServerWatch call. TProbeTransaction starts
 * the transaction in its constructor, FindsRow prepares, executes and fetches once, and the
 * destructor drops the statement and rolls back, also after an exception. Check turns each client
 * failure into a DatabaseError: a lost connection first, then a lock wait or conflict, then the
 * client's own text.
 */
#include "RowProbe.h"

#include "platform/AppError.h"
#include "platform/BusyCursor.h"

#include "platform/dataset/LoadedClient.h"
#include "platform/dataset/ServerWatch.h"

#include <QStringList>
#include <ibase.h>
#include <vector>

namespace {

// The errors of a wait that ran out, or of a row that another transaction changed meanwhile.
bool heldElsewhere(const ISC_STATUS *status)
{
    // Status entries are tagged: a text given as isc_arg_cstring takes three slots (tag, length,
    // pointer), every other kind two, so the step depends on the tag.
    for (const ISC_STATUS *item = status; *item != isc_arg_end; item += *item == isc_arg_cstring ? 3 : 2) {
        if (item[0] != isc_arg_gds)
            continue;
        switch (item[1]) {
        case isc_deadlock:
        case isc_lock_conflict:
        case isc_lock_timeout:
        case isc_update_conflict:
        case isc_read_conflict:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString statusText(const ISC_STATUS *status)
{
    const auto interpret = LoadedClient<decltype(&fb_interpret)>("fb_interpret");
    QStringList lines;
    char buffer[1024];
    // fb_interpret writes one message per call and moves the status pointer past it, until no
    // message is left.
    while (interpret(buffer, sizeof buffer, &status) > 0)
        lines.append(QString::fromUtf8(buffer));
    return lines.join(QStringLiteral(" - "));
}

// One statement in one transaction; the transaction is rolled back at the end, which also ends
// the lock the statement took.
class TProbeTransaction {
public:
    TProbeTransaction(isc_db_handle database, int waitSeconds)
        : m_database(database),
          m_free(LoadedClient<decltype(&isc_dsql_free_statement)>("isc_dsql_free_statement")),
          m_rollback(LoadedClient<decltype(&isc_rollback_transaction)>("isc_rollback_transaction"))
    {
        const auto wait = quint32(waitSeconds);
        // Read committed with no_rec_version makes a row changed by an uncommitted transaction
        // wait instead of yielding its last committed version, and lock_timeout bounds that wait;
        // the value is four bytes, low byte first, so 10 seconds is 10, 0, 0, 0.
        const char parameters[] = {isc_tpb_version3,
                                   isc_tpb_write,
                                   isc_tpb_read_committed,
                                   isc_tpb_no_rec_version,
                                   isc_tpb_wait,
                                   isc_tpb_lock_timeout,
                                   4,
                                   char(wait & 0xff),
                                   char(wait >> 8 & 0xff),
                                   char(wait >> 16 & 0xff),
                                   char(wait >> 24 & 0xff)};
        LoadedClient<decltype(&isc_start_transaction)>("isc_start_transaction")(
            m_status, &m_transaction, 1, &m_database, short(sizeof parameters), parameters);
        Check();
    }

    ~TProbeTransaction()
    {
        // A status of its own, whose failures are ignored: the destructor may run while an
        // exception from Check is already on its way.
        ISC_STATUS_ARRAY status = {};
        if (m_statement)
            m_free(status, &m_statement, DSQL_drop);
        if (m_transaction)
            m_rollback(status, &m_transaction);
    }

    TProbeTransaction(const TProbeTransaction &) = delete;
    TProbeTransaction &operator=(const TProbeTransaction &) = delete;

    bool FindsRow(const QByteArray &sql)
    {
        LoadedClient<decltype(&isc_dsql_allocate_statement)>("isc_dsql_allocate_statement")(
            m_status, &m_database, &m_statement);
        Check();
        XSQLDA result = {};
        result.version = SQLDA_VERSION1;
        result.sqln = 1;
        LoadedClient<decltype(&isc_dsql_prepare)>("isc_dsql_prepare")(
            m_status, &m_transaction, &m_statement, 0, sql.constData(), SQL_DIALECT_V6, &result);
        Check();
        if (result.sqld != 1)
            throw DatabaseError(QStringLiteral("Datenbankfehler: Die Abfrage muss genau eine Spalte lesen."));
        // sqllen bytes for the column plus a short, room for the length prefix a VARCHAR column
        // carries before its text.
        std::vector<char> value(size_t(result.sqlvar[0].sqllen) + sizeof(short));
        short indicator = 0;
        result.sqlvar[0].sqldata = value.data();
        result.sqlvar[0].sqlind = &indicator;
        LoadedClient<decltype(&isc_dsql_execute)>("isc_dsql_execute")(m_status, &m_transaction, &m_statement,
                                                                      SQL_DIALECT_V6, nullptr);
        Check();
        const ISC_STATUS fetched = LoadedClient<decltype(&isc_dsql_fetch)>("isc_dsql_fetch")(
            m_status, &m_statement, SQL_DIALECT_V6, &result);
        // 100 is the client's result for no further row, meaning the statement found nothing; it
        // is not an error.
        if (fetched == 100)
            return false;
        Check();
        return true;
    }

private:
    void Check() const
    {
        if (m_status[0] != 1 || m_status[1] == 0)
            return;
        // A lost attachment is checked first, so a cut-off or dead connection is reported as such
        // and not as a lock or SQL error.
        if (TServerWatch::CheckLost(m_database))
            throw TServerWatch::LostError(m_database);
        if (heldElsewhere(m_status))
            throw DatabaseError(
                QStringLiteral("Der Datensatz wird an einem anderen Arbeitsplatz bearbeitet."));
        throw DatabaseError(QStringLiteral("Datenbankfehler: %1").arg(statusText(m_status)));
    }

    isc_db_handle m_database;
    decltype(&isc_dsql_free_statement) m_free;
    decltype(&isc_rollback_transaction) m_rollback;
    isc_tr_handle m_transaction = 0;
    isc_stmt_handle m_statement = 0;
    ISC_STATUS_ARRAY m_status = {};
};

isc_db_handle databaseHandle(const QSqlDatabase &db)
{
    const isc_db_handle handle = TServerWatch::HandleOf(db.driver());
    if (handle == 0)
        throw DatabaseError(QStringLiteral("Keine Verbindung zur Datenbank."));
    return handle;
}

} // namespace

bool TRowProbe::Find(const QSqlDatabase &db, const QString &sql, int waitSeconds)
{
    TBusyCursor busy;
    const isc_db_handle database = databaseHandle(db);
    // The watch call opens before the transaction and so ends after its destructor has rolled
    // back, keeping the rollback under the time limit too.
    TServerWatch::TCall call(database);
    TProbeTransaction transaction(database, waitSeconds);
    return transaction.FindsRow(sql.toUtf8());
}
