#pragma once

#include "AuftragFields.h"
#include "KundenFields.h"
#include "platform/dataset/Connection.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/UpdateSQL.h"

#include <cstdint>

// Where the start-up finds the company's database: its access string (a local path or
// host/port:path) and the program folder with the name of the client library that must lie there.
struct TDabaZugang {
    QString Zugriff;
    QString AppPath;
    QString Treibername;
};

// The outcome of the start-up tests; a connection is attempted only when both passed.
struct TDabaStartup {
    bool DabaTreiberOk = false;
    bool DabaExistsOk = false;
};

// Every query of the data module, each with its update object and data source, named query name +
// part: kunden_query, kunden_updatesql, kunden_datasource, auftrag_query and so on. The persistent
// fields of the customer and order queries are named query + column: kunden_queryNAME,
// auftrag_queryADDR (tables in KundenFields.h and AuftragFields.h).
// clang-format off
#define TARVIX_DABA_QUERIES(Q) \
    Q(kunden) \
    Q(auftrag) \
    Q(fassung) \
    Q(fassungsuchen) \
    Q(handware) \
    Q(lieferant) \
    Q(einstellung) \
    Q(bearbeiter) \
    Q(brillenart) \
    Q(fassungherst) \
    Q(glasherst) \
    Q(warengruppe) \
    Q(glasbezeich) \
    Q(glasverguet) \
    Q(fassunglinie) \
    Q(fassungmodell)
// clang-format on

#define TARVIX_DABA_QUERY_MEMBERS(name)                                                                      \
    TUpdateSQL name##_updatesql;                                                                             \
    TDataset name##_query;                                                                                   \
    TDataSource name##_datasource;
#define TARVIX_KUNDEN_FIELD_MEMBER(name, ...) TDataField *kunden_query##name = nullptr;
#define TARVIX_AUFTRAG_FIELD_MEMBER(name, ...) TDataField *auftrag_query##name = nullptr;

// The data module: the one connection to the shop's database, one query per table (only the
// customer and order queries are ever opened), the persistent fields of those two, and the change
// handlers that copy right-eye lens data to the left eye. The order query is the detail of the
// customer query: it holds the orders of the current customer.
//
// Daba() reaches the instance from everywhere; tests create and destroy one per test case.
class TDaba {
public:
    TDaba();
    ~TDaba();
    TDaba(const TDaba &) = delete;
    TDaba &operator=(const TDaba &) = delete;

    TConnection daba_connect;
    TARVIX_DABA_QUERIES(TARVIX_DABA_QUERY_MEMBERS)
    TARVIX_KUNDEN_FIELDS(TARVIX_KUNDEN_FIELD_MEMBER)
    TARVIX_AUFTRAG_FIELDS(TARVIX_AUFTRAG_FIELD_MEMBER)

    void auftrag_queryADDRChange(TDataField &Sender);
    void auftrag_queryGLASBEZEICHRChange(TDataField &Sender);
    void auftrag_queryGLASFARBERChange(TDataField &Sender);
    void auftrag_queryGLASGROESRChange(TDataField &Sender);
    void auftrag_queryGLASVERGUETRChange(TDataField &Sender);
    void auftrag_queryGLASINDEXRChange(TDataField &Sender);

    // Doubles every single quote, so the text fits inside an SQL string literal.
    static void Check_SQLCommand(QString &text);

    // The database part of the start-up: the driver test, the database test for the company's
    // access string, and, when the client library loads, the connection with both queries open.
    // A connection error raises DatabaseError.
    TDabaStartup StartUp(const TDabaZugang &zugang);
    // Connects to a local path or host/port:path and opens the customer and then the order query.
    void Connect(const QString &zugriff);
    // Closes the order and then the customer query and disconnects; what was not committed is lost.
    void Disconnect();

    // The user, password and character set every connection to the shop's database uses.
    static void ConfigureConnection(TConnection &connection);
    static QString Benutzer() { return QStringLiteral("SYSDBA"); }
    static QString Passwort() { return QStringLiteral("plumbicos"); }

private:
    void DeclareQueries();
    void DeclareFields();
    void ConnectHandlers();
};

// The data module of the process; raises AppError while there is none.
TDaba &Daba();

#undef TARVIX_DABA_QUERY_MEMBERS
#undef TARVIX_KUNDEN_FIELD_MEMBER
#undef TARVIX_AUFTRAG_FIELD_MEMBER
