/*
 * Builds the data module: one connection, and for every table a query with its update object and
 * data source. The customer and order queries get persistent fields, and the order query is tied
 * to the customer query as its detail. The constructor's steps run in a fixed order: fields first,
 * then queries, then handlers. Start-up tests the driver and the database before connecting.
 * Change handlers copy right-eye order values to the left eye, and a guard refuses posting an
 * order that has no number yet. A process-wide pointer lets Daba() reach the first module created.
 */
#include "Daba.h"

#include "DabaCheck.h"
#include "platform/AppError.h"
#include "platform/WaitNotice.h"
#include "platform/dataset/FirebirdClient.h"

#include <optional>
#include <utility>

namespace {

// The module that Daba() returns; it is set by the first constructor and cleared only by that same
// instance's destructor.
TDaba *currentDaba = nullptr;

using TKeyMatch = TUpdateSQL::TKeyMatch;

// Expands a query's short name into its three members in the order declare() takes them, e.g.
// kunden becomes kunden_query, kunden_updatesql, kunden_datasource.
#define TARVIX_DABA_PARTS(name) name##_query, name##_updatesql, name##_datasource

// The frame search reads the frame columns without the reserved ones.
const QStringList kFassungSuchenSQL = {
    "SELECT WARENGRUPPE, HERSTELLER, LINIE, MODELL, FARBE, GROESSE, MATERIAL, TYP,",
    "  ZUGANGMENGE, ZUGANGDATUM, ABGANGMENGE, ABGANGDATUM, ISTBESTAND, SOLLBESTAND, MELDEBESTAND,",
    "  INVENTURBESTAND, BEMERKUNG, LNR, ARTNR, RES3, RES4, RES5, RES6, RES7, RES8, RES9,",
    "  VKPREIS, EKPREISBRUTTO, AUFSCHLAGFAKTOR, EKPREISNETTO, RABATT1, RABATT2", "FROM FASSUNGTAB"};

// A post that a move of the cursor causes is committed at once: after the move nothing counts as
// unsaved, and an uncommitted post would be lost without a question when the program ends.
void declare(TDataset &query, TUpdateSQL &update, TDataSource &source, TConnection &connection,
             const QStringList &sql, const TUpdateSQL &statements, const QStringList &sortFields)
{
    // The statements are copied into the module's own update object, which the query then uses for
    // its writes.
    update = statements;
    query.SetConnection(&connection);
    query.OnMovePosted = [&connection] { connection.Commit(); };
    query.SetSQL(sql);
    query.SetUpdateObject(&update);
    // One sort field per name, in the given order, so the first name listed is the most
    // significant.
    QList<TSortField> sort;
    for (const QString &name : sortFields)
        sort.append({name});
    query.SetSortFields(sort);
    source.SetDataSet(&query);
}

QStringList selectAll(const QString &table)
{
    return {QStringLiteral("SELECT * FROM %1").arg(table)};
}

// The order columns carry no labels; messages name them as the order dialog shows them.
const std::pair<const char *, const char *> kAuftragBezeichnungen[] = {
    {"ANR", "Auftragsnummer"},
    {"SPHR", "SPH rechts"},
    {"SPHL", "SPH links"},
    {"CYLR", "CYL rechts"},
    {"CYLL", "CYL links"},
    {"ACHSER", "ACHSE rechts"},
    {"ACHSEL", "ACHSE links"},
    {"ADDR", "ADD rechts"},
    {"ADDL", "ADD links"},
    {"NPDR", "PD rechts"},
    {"NPDL", "PD links"},
    {"NTHR", "HÖHE rechts"},
    {"NTHL", "HÖHE links"},
    {"VISUSR", "VISUS rechts"},
    {"VISUSL", "VISUS links"},
    {"HSAR", "HSA rechts"},
    {"HSAL", "HSA links"},
    {"GLASHERSTELLER", "Glashersteller"},
    {"GLASBEZEICHR", "Glasbezeichnung rechts"},
    {"GLASBEZEICHL", "Glasbezeichnung links"},
    {"GLASINDEXR", "Index rechts"},
    {"GLASINDEXL", "Index links"},
    {"GLASFARBER", "Glasfarbe rechts"},
    {"GLASFARBEL", "Glasfarbe links"},
    {"GLASVERGUETR", "Vergütung rechts"},
    {"GLASVERGUETL", "Vergütung links"},
    {"GLASGROESR", "Glasgröße rechts"},
    {"GLASGROESL", "Glasgröße links"},
    {"FASSUNGLIEFERANT", "Fassunglieferant"},
    {"FASSUNGLINIE", "Fassunglinie"},
    {"FASSUNGMODELL", "Fassungmodell"},
    {"FASSUNGFARBE", "Fassungfarbe"},
    {"FASSUNGGROESSE", "Fassunggröße"},
    {"BEMERKUNG", "Bemerkung"},
};

// A null source becomes 0.0 rather than null. For example, clearing ADD on the right sets ADD on
// the left to 0.
void copyNumber(const TDataField &source, TDataField *target)
{
    target->SetValue(source.IsNull() ? QVariant(0.0) : source.Value());
}

} // namespace

// Throws instead of returning a null reference, so callers never have to test for a missing
// module.
TDaba &Daba()
{
    if (!currentDaba)
        throw AppError(QStringLiteral("Das Datenmodul ist nicht angelegt."));
    return *currentDaba;
}

// DeclareFields must run before DeclareQueries, because the update statements are built from the
// field names declared there.
TDaba::TDaba()
{
    ConfigureConnection(daba_connect);
    DeclareFields();
    DeclareQueries();
    ConnectHandlers();
    // A connection made anew shows the rows as the database holds them, at the same customer and
    // order, with what is being typed kept.
    daba_connect.OnReconnected = [this] {
        kunden_query.Reopen();
        auftrag_query.Reopen();
    };
    // A second module built while one exists does not replace it; Daba() keeps returning the
    // first.
    if (!currentDaba)
        currentDaba = this;
}

TDaba::~TDaba()
{
    if (currentDaba == this)
        currentDaba = nullptr;
    // Closing happens even for a module that is not the current one, since every instance owns its
    // own connection.
    Disconnect();
}

void TDaba::ConfigureConnection(TConnection &connection)
{
    connection.SetUserName(Benutzer());
    connection.SetPassword(Passwort());
    // Every connection exchanges text as UTF8, whatever the client's default character set is.
    connection.SetConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

void TDaba::DeclareQueries()
{
    TConnection &c = daba_connect;
    // Customers are keyed by KNR and listed by surname, then first name.
    declare(TARVIX_DABA_PARTS(kunden), c, selectAll("KUNDENTAB"), {"KUNDENTAB", {"KNR"}},
            {"NAME", "VORNAME"});
    // The :KNR parameter comes from the current customer of the master source set on the next
    // line. The order query therefore holds only that customer's orders, sorted by ANR.
    declare(TARVIX_DABA_PARTS(auftrag), c, {"SELECT * FROM AUFTRAGTAB", "WHERE AUFTRAGTAB.KNR = :KNR"},
            {"AUFTRAGTAB", {"ANR"}}, {"ANR"});
    auftrag_query.SetMasterSource(&kunden_datasource);
    // The update statements can only be built once the query knows its field names, which is why
    // this comes after both declarations.
    kunden_updatesql.Build(kunden_query.FieldNames());
    auftrag_updatesql.Build(auftrag_query.FieldNames());
    declare(TARVIX_DABA_PARTS(fassung), c, selectAll("FASSUNGTAB"), {"FASSUNGTAB", {"ARTNR"}},
            {"HERSTELLER", "LINIE"});
    // The frame search writes by HERSTELLER and LINIE, with a null key column matching a null
    // value (NullMatchesNull), so rows with an empty line can still be addressed.
    declare(TARVIX_DABA_PARTS(fassungsuchen), c, kFassungSuchenSQL,
            {"FASSUNGTAB", {"HERSTELLER", "LINIE"}, TKeyMatch::NullMatchesNull}, {"HERSTELLER", "LINIE"});
    declare(TARVIX_DABA_PARTS(handware), c, selectAll("HANDWARTAB"), {"HANDWARTAB", {"ARTNR"}},
            {"HERSTELLER", "LINIE"});
    declare(TARVIX_DABA_PARTS(lieferant), c, selectAll("LIEFERANTTAB"), {"LIEFERANTTAB", {"LIEFERANTNR"}},
            {"LIEFERANTNR"});
    // The lookup tables all share one shape: they are keyed and sorted by LFNR.
    const auto declareList = [&](TDataset &query, TUpdateSQL &update, TDataSource &source,
                                 const QString &table) {
        declare(query, update, source, c, selectAll(table), {table, {"LFNR"}}, {"LFNR"});
    };
    declareList(TARVIX_DABA_PARTS(einstellung), "EINSTELLUNGTAB");
    declareList(TARVIX_DABA_PARTS(bearbeiter), "BEARBEITERTAB");
    declareList(TARVIX_DABA_PARTS(brillenart), "BRILLENARTTAB");
    declareList(TARVIX_DABA_PARTS(fassungherst), "FASSUNGHERSTTAB");
    declareList(TARVIX_DABA_PARTS(glasherst), "GLASHERSTTAB");
    declareList(TARVIX_DABA_PARTS(warengruppe), "WARENGRUPPETAB");
    declareList(TARVIX_DABA_PARTS(glasbezeich), "GLASBEZEICHTAB");
    declareList(TARVIX_DABA_PARTS(glasverguet), "GLASVERGUETTAB");
    declareList(TARVIX_DABA_PARTS(fassunglinie), "FASSUNGLINIETAB");
    declareList(TARVIX_DABA_PARTS(fassungmodell), "FASSUNGMODELLTAB");
}

#define TARVIX_ADD_KUNDEN_FIELD(name, type, size, label, mask, format, align)                                \
    kunden_query##name =                                                                                     \
        kunden_query.AddField({QStringLiteral(#name), TFieldType::type, size, label, mask, format, align});
#define TARVIX_ADD_AUFTRAG_FIELD(name, type, size, label, mask, format, align)                               \
    auftrag_query##name =                                                                                    \
        auftrag_query.AddField({QStringLiteral(#name), TFieldType::type, size, label, mask, format, align});

void TDaba::DeclareFields()
{
    // Each X-macro entry adds its field to the query and keeps the returned pointer in the member
    // of the same name.
    TARVIX_KUNDEN_FIELDS(TARVIX_ADD_KUNDEN_FIELD)
    TARVIX_AUFTRAG_FIELDS(TARVIX_ADD_AUFTRAG_FIELD)
    kunden_query.SetKeyFields({"KNR"});
    auftrag_query.SetKeyFields({"ANR"});
    for (const auto &[spalte, bezeichnung] : kAuftragBezeichnungen)
        auftrag_query.FieldByName(QString::fromLatin1(spalte)).SetCaption(QString::fromUtf8(bezeichnung));
}

void TDaba::ConnectHandlers()
{
    // The six right-eye fields wired here copy each new value to their left-eye counterpart
    // whenever they change.
    auftrag_queryADDR->OnChange = [this](TDataField &sender) { auftrag_queryADDRChange(sender); };
    auftrag_queryGLASBEZEICHR->OnChange = [this](TDataField &sender) {
        auftrag_queryGLASBEZEICHRChange(sender);
    };
    auftrag_queryGLASFARBER->OnChange = [this](TDataField &sender) { auftrag_queryGLASFARBERChange(sender); };
    auftrag_queryGLASGROESR->OnChange = [this](TDataField &sender) { auftrag_queryGLASGROESRChange(sender); };
    auftrag_queryGLASVERGUETR->OnChange = [this](TDataField &sender) {
        auftrag_queryGLASVERGUETRChange(sender);
    };
    auftrag_queryGLASINDEXR->OnChange = [this](TDataField &sender) { auftrag_queryGLASINDEXRChange(sender); };
    // An order is stored only under its number. The order dialog's save numbers a record typed into the
    // empty form before it posts; any other post of such a record (a move of the customer cursor) is
    // refused, and the record stays in the dialog.
    auftrag_query.BeforePost = [this] {
        if (auftrag_queryANR->IsNull())
            throw DatabaseError(QStringLiteral("Zuerst Auftragsdaten speichern!"));
    };
}

void TDaba::auftrag_queryADDRChange(TDataField &Sender)
{
    copyNumber(Sender, auftrag_queryADDL);
}

void TDaba::auftrag_queryGLASBEZEICHRChange(TDataField &Sender)
{
    // Text values are copied as they are, so a null on the right becomes a null on the left.
    auftrag_queryGLASBEZEICHL->SetValue(Sender.Value());
}

void TDaba::auftrag_queryGLASFARBERChange(TDataField &Sender)
{
    auftrag_queryGLASFARBEL->SetValue(Sender.Value());
}

void TDaba::auftrag_queryGLASGROESRChange(TDataField &Sender)
{
    auftrag_queryGLASGROESL->SetValue(Sender.Value());
}

void TDaba::auftrag_queryGLASVERGUETRChange(TDataField &Sender)
{
    auftrag_queryGLASVERGUETL->SetValue(Sender.Value());
}

void TDaba::auftrag_queryGLASINDEXRChange(TDataField &Sender)
{
    copyNumber(Sender, auftrag_queryGLASINDEXL);
}

void TDaba::Check_SQLCommand(QString &text)
{
    // For example, O'Brien becomes O''Brien, and a text without quotes stays unchanged.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

TDabaStartup TDaba::StartUp(const TDabaZugang &zugang)
{
    TDabaStartup result;
    result.DabaTreiberOk = Check_DabaTreiber();
    // When the driver test fails, the database test is skipped and DabaExistsOk stays false.
    if (!result.DabaTreiberOk)
        return result;
    result.DabaExistsOk = Check_DabaExists(zugang.Zugriff);
    // If the client library does not load, both tests can still report success while no connection
    // is made.
    if (result.DabaExistsOk && TFirebirdClient::Load(zugang.AppPath, zugang.Treibername)) {
        // A server can keep the start waiting for seconds; a local file opens at once.
        std::optional<TWaitNotice> notice;
        // The notice lives until the end of this block, so it stays shown for the whole of
        // Connect.
        if (TFirebirdClient::IsServerAccess(zugang.Zugriff))
            notice.emplace(QStringLiteral("Verbinde mit dem Datenbankserver …"));
        Connect(zugang.Zugriff);
    }
    return result;
}

void TDaba::Connect(const QString &zugriff)
{
    daba_connect.SetDatabaseName(zugriff);
    daba_connect.Connect();
    // The customer query must open first, because the order query reads :KNR from the customer
    // query's current row.
    kunden_query.Open();
    auftrag_query.Open();
}

void TDaba::Disconnect()
{
    // The queries close in the reverse of the order they opened: the detail before its master.
    auftrag_query.Close();
    kunden_query.Close();
    daba_connect.Disconnect();
}
