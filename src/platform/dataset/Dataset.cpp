#include "Dataset.h"

#include "platform/AppError.h"
#include "platform/BusyCursor.h"
#include "platform/dataset/Connection.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/LocateKey.h"
#include "platform/dataset/RowConflict.h"
#include "platform/dataset/RowProbe.h"
#include "platform/dataset/ServerWatch.h"
#include "platform/dataset/SqlParams.h"
#include "platform/dataset/UpdateSQL.h"

#include <QSqlError>
#include <QSqlField>
#include <algorithm>
#include <numeric>

namespace {

const QString kOldPrefix = QStringLiteral("OLD_");

TFieldType typeOf(const QSqlField &column)
{
    switch (column.metaType().id()) {
    case QMetaType::Int:
        return column.length() <= 2 ? TFieldType::SmallInt : TFieldType::Integer;
    case QMetaType::Double:
        return column.length() <= 4 ? TFieldType::Float : TFieldType::Double;
    case QMetaType::QDate:
        return TFieldType::Date;
    default:
        return TFieldType::String;
    }
}

// The driver reports text lengths in bytes; a UTF-8 character takes up to four.
int sizeOf(const QSqlField &column, TFieldType type)
{
    return type == TFieldType::String ? int(column.length() / 4) : 0;
}

DatabaseError rowNotFound()
{
    return DatabaseError(QStringLiteral("Datenbankfehler: Der Datensatz wurde nicht gefunden; er wurde "
                                        "inzwischen geändert oder gelöscht."));
}

} // namespace

TDataset::TDataset(QObject *parent) : QObject(parent), m_lockWait(TRowProbe::kWaitSeconds)
{
    // Texts sort the German way whatever the workstation's regional settings, letter case aside: the
    // shop's names are German, and "Müller" belongs beside "Muller" on every counter.
    m_collator.setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

TDataset::~TDataset()
{
    for (const QPointer<TDataSource> &source : std::as_const(m_dataSources)) {
        if (source)
            source->SetDataSet(nullptr);
    }
}

// Every step on the rows first connects anew where the connection was lost.
void TDataset::CheckActive() const
{
    if (m_connection)
        m_connection->Recover();
    if (!Active())
        throw DatabaseError(QStringLiteral("Operation bei geschlossener Datenmenge nicht möglich."));
}

void TDataset::SetSQL(const QStringList &lines)
{
    if (Active())
        throw DatabaseError(QStringLiteral("Operation bei geöffneter Datenmenge nicht möglich."));
    m_sql = lines;
}

void TDataset::SetParamValue(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

// The master calls its details itself, not through its signals, so that a detail's database error
// reaches the caller of the master's operation instead of unwinding through a signal emission.
void TDataset::SetMasterSource(TDataSource *master)
{
    if (TDataset *oldMaster = m_master ? m_master->DataSet() : nullptr)
        oldMaster->m_details.removeAll(this);
    m_master = master;
    if (TDataset *masterSet = master ? master->DataSet() : nullptr)
        masterSet->m_details.append(this);
}

TDataField *TDataset::AddField(const TFieldDef &def)
{
    m_fields.push_back(std::make_unique<TDataField>(*this, FieldCount(), def));
    return m_fields.back().get();
}

QStringList TDataset::FieldNames() const
{
    QStringList names;
    for (const auto &field : m_fields)
        names.append(field->FieldName());
    return names;
}

TDataField *TDataset::FindField(const QString &name) const
{
    for (const auto &field : m_fields) {
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

TDataField &TDataset::FieldByName(const QString &name) const
{
    TDataField *field = FindField(name);
    if (!field)
        throw DatabaseError(QStringLiteral("Feld '%1' nicht gefunden.").arg(name));
    return *field;
}

// Opening and reading

void TDataset::Open()
{
    if (Active())
        return;
    ReadRows();
    m_state = TDatasetState::Browse;
    NotifyState();
    ShowFirstRow();
}

void TDataset::ShowFirstRow()
{
    m_current = IsEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = IsEmpty();
    NotifyDataSetChanged();
    NotifyScrolled();
}

void TDataset::Close()
{
    if (!Active())
        return;
    m_state = TDatasetState::Inactive;
    TColumnStore empty;
    m_store.Swap(empty);
    m_order.clear();
    m_buffer.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_modified = false;
    m_openedParams.clear();
    if (m_fieldsFromColumns)
        m_fields.clear();
    NotifyState();
    NotifyDataSetChanged();
}

void TDataset::Refresh()
{
    CheckActive();
    PostForMove();
    const QVariantList key = StoredKey(m_current);
    const int oldPosition = m_current;
    ReadRows();
    m_current = RowOfKey(key, oldPosition);
    m_bof = m_eof = IsEmpty();
    NotifyDataSetChanged();
    NotifyScrolled();
}

// A row being edited or inserted keeps its typed values and its state; the row it edits is found
// again by its key. Where another workstation has deleted that row meanwhile, the row as it was read
// stays, so that saving it reports the row as gone instead of writing the edit into another row.
void TDataset::Reopen()
{
    if (!Active())
        return;
    const bool inserting = m_state == TDatasetState::Insert;
    const int anchor = inserting ? m_beforeInsert : m_current;
    const QVariantList key = StoredKey(anchor);
    const QVariantList edited =
        m_state == TDatasetState::Edit ? m_store.Row(m_order[size_t(anchor)]) : QVariantList();
    ReadRows();
    m_current = RowOfKey(key, anchor);
    if (!edited.isEmpty() && (m_current < 0 || StoredKey(m_current) != key)) {
        const int storeRow = m_store.AppendRow();
        m_store.SetRow(storeRow, edited);
        m_order.push_back(storeRow);
        m_current = RecordCount() - 1;
    }
    if (inserting) {
        m_beforeInsert = m_current;
        m_order.push_back(-1);
        m_current = RecordCount() - 1;
    }
    m_bof = m_eof = IsEmpty();
    NotifyDataSetChanged();
    NotifyScrolled();
}

// The key columns of a row as the store holds them; empty without a row.
QVariantList TDataset::StoredKey(int row) const
{
    QVariantList key;
    if (row < 0 || row >= RecordCount() || m_order[size_t(row)] < 0)
        return key;
    for (const QString &name : std::as_const(m_keyFields))
        key.append(m_store.Value(m_order[size_t(row)], FieldByName(name).Index()));
    return key;
}

// The row with the key; where it is gone, the cursor stays at its place; a cursor that had no row
// takes the first.
int TDataset::RowOfKey(const QVariantList &key, int oldPosition) const
{
    const int fallback = IsEmpty() ? -1 : std::clamp(oldPosition, 0, RecordCount() - 1);
    if (key.isEmpty())
        return fallback;
    for (int row = 0; row < RecordCount(); ++row) {
        bool same = true;
        for (qsizetype k = 0; k < key.size() && same; ++k)
            same = TRowConflict::SameValue(
                m_store.Value(m_order[size_t(row)], FieldByName(m_keyFields[k]).Index()), key[k]);
        if (same)
            return row;
    }
    return fallback;
}

// Reads into a new store first, so that a failed read leaves the rows as they were.
void TDataset::ReadRows()
{
    if (!m_connection)
        throw DatabaseError(QStringLiteral("Keine Verbindung zur Datenbank."));
    TBusyCursor busy;
    QSqlQuery query =
        m_connection->Select(m_sql.join('\n'), [this](const QString &name) { return ParamValue(name); });
    if (m_fields.empty())
        CreateFields(query.record());
    TColumnStore store;
    FillStore(query, store);
    m_store.Swap(store);
    m_order.resize(size_t(m_store.RowCount()));
    std::iota(m_order.begin(), m_order.end(), 0);
    m_openedParams = CurrentParams();
    ApplySort();
}

void TDataset::FillStore(QSqlQuery &query, TColumnStore &store)
{
    std::vector<TFieldType> types;
    for (const auto &field : m_fields)
        types.push_back(field->DataType());
    const std::vector<int> columns = ResultColumns(query.record());
    store.Reset(types);
    TServerWatch::TCall call(TServerWatch::HandleOf(query.driver()));
    while (query.next()) {
        ReadRow(query, columns, store, store.AppendRow());
        TServerWatch::Progress();
    }
    CheckFetched(query);
}

// The column of a statement's result that feeds each field.
std::vector<int> TDataset::ResultColumns(const QSqlRecord &record) const
{
    std::vector<int> columns;
    for (const auto &field : m_fields) {
        columns.push_back(record.indexOf(field->FieldName()));
        if (columns.back() < 0)
            throw DatabaseError(QStringLiteral("Feld '%1' nicht gefunden.").arg(field->FieldName()));
    }
    return columns;
}

void TDataset::ReadRow(const QSqlQuery &query, const std::vector<int> &columns, TColumnStore &store, int row)
{
    for (size_t field = 0; field < columns.size(); ++field)
        store.SetValue(row, int(field), query.value(columns[field]));
}

void TDataset::CheckFetched(const QSqlQuery &query)
{
    TConnection::CheckFetched(query);
}

void TDataset::CreateFields(const QSqlRecord &record)
{
    for (int column = 0; column < record.count(); ++column) {
        const QSqlField field = record.field(column);
        const TFieldType type = typeOf(field);
        TFieldDef def;
        def.FieldName = field.name();
        def.DataType = type;
        def.Size = sizeOf(field, type);
        AddField(def);
    }
    m_fieldsFromColumns = true;
}

QVariant TDataset::ParamValue(const QString &name) const
{
    TDataset *master = m_master ? m_master->DataSet() : nullptr;
    if (TDataField *field = master ? master->FindField(name) : nullptr)
        return field->Value();
    return m_params.value(name.toUpper());
}

QVariantList TDataset::CurrentParams() const
{
    QVariantList values;
    for (const QString &name : TSqlParams::Names(m_sql.join('\n')))
        values.append(ParamValue(name));
    return values;
}

void TDataset::MasterChanged()
{
    if (!Active() || CurrentParams() == m_openedParams)
        return;
    PostForMove();
    ReadRows();
    ShowFirstRow();
}

// Sorting

std::vector<TSortColumn> TDataset::SortColumns() const
{
    std::vector<TSortColumn> columns;
    for (const TSortField &sort : m_sortFields)
        columns.push_back({FieldByName(sort.FieldName).Index(), sort.Descending});
    return columns;
}

void TDataset::ApplySort()
{
    const std::vector<TSortColumn> columns = SortColumns();
    if (!columns.empty())
        m_store.SortRows(m_order, columns, m_collator);
}

void TDataset::SetSortFields(const QList<TSortField> &fields)
{
    for (const TSortField &sort : fields) {
        if (FieldCount() > 0)
            FieldByName(sort.FieldName);
    }
    if (Active())
        PostForMove();
    m_sortFields = fields;
    if (!Active())
        return;
    const int currentRow = m_current >= 0 ? m_order[size_t(m_current)] : -1;
    ApplySort();
    m_current = PositionOf(currentRow);
    NotifyDataSetChanged();
}

// A posted row moves to its place in the sort order, after the rows that sort equal to it.
void TDataset::PlaceCurrentSorted()
{
    const std::vector<TSortColumn> columns = SortColumns();
    if (columns.empty())
        return;
    const int row = m_order[size_t(m_current)];
    m_order.erase(m_order.begin() + m_current);
    const auto place = std::upper_bound(m_order.begin(), m_order.end(), row, [&](int a, int b) {
        return m_store.Less(a, b, columns, m_collator);
    });
    m_current = int(place - m_order.begin());
    m_order.insert(place, row);
}

int TDataset::PositionOf(int storeRow) const
{
    const auto found = std::find(m_order.begin(), m_order.end(), storeRow);
    return found == m_order.end() ? (IsEmpty() ? -1 : 0) : int(found - m_order.begin());
}

// Moving

void TDataset::MoveTo(int row)
{
    if (IsEmpty())
        return;
    row = std::clamp(row, 0, RecordCount() - 1);
    m_bof = m_eof = false;
    if (row == m_current)
        return;
    m_current = row;
    NotifyScrolled();
}

// The row clicked stays the target even when posting the current row moves rows around.
void TDataset::SetRecNo(int row)
{
    CheckActive();
    const int target = row >= 0 && row < RecordCount() ? m_order[size_t(row)] : -1;
    PostForMove();
    if (target >= 0)
        MoveTo(PositionOf(target));
}

void TDataset::First()
{
    CheckActive();
    PostForMove();
    MoveTo(0);
    m_bof = true;
    m_eof = IsEmpty();
}

void TDataset::Last()
{
    CheckActive();
    PostForMove();
    MoveTo(RecordCount() - 1);
    m_eof = true;
    m_bof = IsEmpty();
}

void TDataset::Next()
{
    CheckActive();
    PostForMove();
    if (m_current >= RecordCount() - 1)
        m_eof = true;
    else
        MoveTo(m_current + 1);
}

void TDataset::Prior()
{
    CheckActive();
    PostForMove();
    if (m_current <= 0)
        m_bof = true;
    else
        MoveTo(m_current - 1);
}

bool TDataset::Locate(const QStringList &fieldNames, const QVariantList &values, TLocateOptions options)
{
    CheckActive();
    if (fieldNames.size() != values.size())
        throw DatabaseError(QStringLiteral("Die Suche braucht zu jedem Feld einen Wert."));
    std::vector<TLocateKey> keys;
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        keys.emplace_back(FieldByName(fieldNames[i]), values[i],
                          options.testFlag(TLocateOption::CaseInsensitive),
                          options.testFlag(TLocateOption::PartialKey));
    }
    PostForMove();
    if (!std::all_of(keys.begin(), keys.end(), [](const TLocateKey &key) { return key.CanMatch(); }))
        return false;
    const int row = FirstMatch(keys);
    if (row < 0)
        return false;
    MoveTo(row);
    return true;
}

// The first row in the current order that matches every key, or -1. The rows are read in the
// order they are stored, front to back through memory, which is several times quicker than
// following the sort order; then the sort order is walked to the first of the matches. Called after
// a post, when no row is in an edit buffer and every value is in the store.
int TDataset::FirstMatch(const std::vector<TLocateKey> &keys) const
{
    std::vector<bool> matches(size_t(m_store.RowCount()));
    bool any = false;
    for (int storeRow = 0; storeRow < m_store.RowCount(); ++storeRow) {
        const bool match = std::all_of(keys.begin(), keys.end(),
                                       [&](const TLocateKey &key) { return key.Matches(m_store, storeRow); });
        matches[size_t(storeRow)] = match;
        any = any || match;
    }
    if (!any)
        return -1;
    const auto first =
        std::find_if(m_order.begin(), m_order.end(), [&](int storeRow) { return matches[size_t(storeRow)]; });
    return first == m_order.end() ? -1 : int(first - m_order.begin());
}

// Editing

void TDataset::Insert()
{
    CheckActive();
    PostForMove();
    m_beforeInsert = m_current;
    m_buffer = QVariantList(FieldCount());
    m_order.push_back(-1);
    m_current = RecordCount() - 1;
    m_bof = m_eof = false;
    m_modified = false;
    m_state = TDatasetState::Insert;
    NotifyState();
    NotifyDataSetChanged();
    NotifyScrolled();
}

void TDataset::Edit()
{
    // Typing on in a row being edited needs no server.
    if (Editing())
        return;
    CheckActive();
    if (IsEmpty()) {
        if (OnEditEmpty)
            OnEditEmpty();
        else
            Insert();
        return;
    }
    ReadCurrentRowAgain();
    m_buffer = m_store.Row(m_order[size_t(m_current)]);
    m_modified = false;
    m_state = TDatasetState::Edit;
    NotifyState();
}

// An edit starts from the row as the database holds it now, so that it never writes back values
// that another workstation has changed meanwhile. The first commit keeps this connection's own
// uncommitted changes from holding the row; the second lets the transaction see what the other
// workstation committed while this one waited.
void TDataset::ReadCurrentRowAgain()
{
    if (!m_updateObject || !m_connection)
        return;
    m_updateObject->Build(FieldNames());
    const int storeRow = m_order[size_t(m_current)];
    const QVariantList row = m_store.Row(storeRow);
    m_connection->Commit();
    if (!AwaitRow(row))
        throw rowNotFound();
    m_connection->Commit();
    QSqlQuery query = m_connection->Select(m_updateObject->RefreshSQL.join('\n'), KeyOf(row));
    const std::vector<int> columns = ResultColumns(query.record());
    if (!query.next()) {
        CheckFetched(query);
        throw rowNotFound();
    }
    ReadRow(query, columns, m_store, storeRow);
    NotifyRecordChanged(nullptr);
}

void TDataset::Post()
{
    CheckActive();
    if (!Editing())
        throw DatabaseError(
            QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus."));
    UpdateRecord();
    if (BeforePost)
        BeforePost();
    if (!m_updateObject)
        throw DatabaseError(QStringLiteral("Die Datenmenge kann nicht geändert werden."));
    if (m_state == TDatasetState::Insert)
        WriteRow(m_updateObject->InsertSQL, m_buffer, false);
    else
        UpdateRow();
    int &storeRow = m_order[size_t(m_current)];
    if (storeRow < 0)
        storeRow = m_store.AppendRow();
    m_store.SetRow(storeRow, m_buffer);
    m_buffer.clear();
    m_modified = false;
    m_state = TDatasetState::Browse;
    PlaceCurrentSorted();
    NotifyState();
    NotifyDataSetChanged();
}

void TDataset::Cancel()
{
    if (!Editing())
        return;
    const bool inserting = m_state == TDatasetState::Insert;
    m_buffer.clear();
    m_modified = false;
    m_state = TDatasetState::Browse;
    if (inserting) {
        m_order.erase(m_order.begin() + m_current);
        m_current = IsEmpty() ? -1 : std::clamp(m_beforeInsert, 0, RecordCount() - 1);
        NotifyDataSetChanged();
        NotifyScrolled();
    } else {
        NotifyRecordChanged(nullptr);
    }
    NotifyState();
}

void TDataset::Delete()
{
    CheckActive();
    if (m_state == TDatasetState::Insert) {
        Cancel();
        return;
    }
    Cancel();
    if (IsEmpty())
        throw DatabaseError(QStringLiteral("Die Datenmenge ist leer: es gibt nichts zu löschen."));
    DetailsFinishEdit();
    if (!m_updateObject)
        throw DatabaseError(QStringLiteral("Die Datenmenge kann nicht geändert werden."));
    // This connection's own uncommitted changes of the row would hold it against the wait.
    m_connection->Commit();
    WriteRow(m_updateObject->DeleteSQL, m_store.Row(m_order[size_t(m_current)]), true);
    m_order.erase(m_order.begin() + m_current);
    m_current = std::min(m_current, RecordCount() - 1);
    m_bof = m_eof = IsEmpty();
    NotifyDataSetChanged();
    NotifyScrolled();
}

// New values come from the given row values, OLD_ values from the row as it was read. The write
// first waits while another workstation holds the row it finds or the key it writes. An update or
// delete that finds no row has written nothing, and says so instead of passing for done.
void TDataset::WriteRow(const QStringList &sql, const QVariantList &values, bool findsRow)
{
    m_updateObject->Build(FieldNames());
    const int storeRow = m_order[size_t(m_current)];
    const QVariantList old = storeRow >= 0 ? m_store.Row(storeRow) : QVariantList(FieldCount());
    if (findsRow && !AwaitRow(old))
        throw rowNotFound();
    if (!findsRow || LockStatement(values) != LockStatement(old))
        AwaitRow(values);
    const int written = Execute(sql, values, old);
    if (findsRow && written == 0)
        throw rowNotFound();
}

// An update writes only the columns changed here, and only while the database still holds them as
// they were read when the edit began: the row is read again and locked inside the posting transaction
// and compared. Columns that another workstation changed meanwhile and this one did not are kept as
// stored. A clash, or a row gone, writes nothing; after a clash the row shows the stored values with
// the changes of the other columns still pending, for the next post.
void TDataset::UpdateRow()
{
    m_updateObject->Build(FieldNames());
    const int storeRow = m_order[size_t(m_current)];
    const QVariantList read = m_store.Row(storeRow);
    const QList<int> changed = TRowConflict::Changed(read, m_buffer);
    if (changed.isEmpty())
        return;
    const QVariantList stored = ReadRowLocked(read);
    const TRowConflict conflict(read, m_buffer, stored);
    if (!conflict.Clashing().isEmpty()) {
        const DatabaseError refused = conflict.Error(*this);
        m_store.SetRow(storeRow, stored);
        m_buffer = conflict.Merged();
        m_modified = !TRowConflict::Changed(stored, m_buffer).isEmpty();
        NotifyRecordChanged(nullptr);
        throw refused;
    }
    if (LockStatement(m_buffer) != LockStatement(read))
        AwaitRow(m_buffer);
    QStringList columns;
    for (int column : changed)
        columns.append(Field(column)->FieldName());
    if (Execute(m_updateObject->ModifySQLOf(columns), m_buffer, read) == 0)
        throw TRowConflict::Deleted();
    m_buffer = conflict.Merged();
}

// The row with the key of the row read, as the database holds it now, locked against other writers
// until the next commit; raises when it is gone. The transaction begins anew first, so that it sees
// what other workstations committed while this one edited; a change committed right between is met
// once more in the next transaction.
QVariantList TDataset::ReadRowLocked(const QVariantList &read)
{
    for (int attempt = 0;; ++attempt) {
        m_connection->Commit();
        if (!AwaitRow(read))
            throw TRowConflict::Deleted();
        try {
            QSqlQuery query = m_connection->Select(m_updateObject->RefreshLockedSQL.join('\n'), KeyOf(read));
            TColumnStore row;
            FillStore(query, row);
            if (row.RowCount() == 0)
                throw TRowConflict::Deleted();
            return row.Row(0);
        } catch (const DatabaseError &error) {
            if (!TRowConflict::IsEngineConflict(error))
                throw;
            if (attempt > 0)
                throw DatabaseError(TRowConflict::kText);
        }
    }
}

// Runs an insert, update or delete: new values from the given row, OLD_ values from the row as read.
// A row that another transaction changed after this one began refuses with the conflict's own text,
// never the engine's.
int TDataset::Execute(const QStringList &sql, const QVariantList &values, const QVariantList &old)
{
    try {
        return m_connection->ExecuteRows(sql.join('\n'), [&](const QString &name) {
            const bool isOld = name.startsWith(kOldPrefix, Qt::CaseInsensitive);
            const TDataField *field = FindField(isOld ? name.mid(kOldPrefix.size()) : name);
            if (!field)
                return QVariant();
            return isOld ? old[field->Index()] : values[field->Index()];
        });
    } catch (const DatabaseError &error) {
        if (TRowConflict::IsEngineConflict(error))
            throw DatabaseError(TRowConflict::kText);
        throw;
    }
}

// The key values of a row, as the update object's statements ask for them (OLD_ and the key).
TSqlParams::TBinder TDataset::KeyOf(const QVariantList &row) const
{
    return [this, row](const QString &name) {
        const TDataField *field = FindField(name.mid(kOldPrefix.size()));
        return field ? row[field->Index()] : QVariant();
    };
}

QString TDataset::LockStatement(const QVariantList &row) const
{
    return TSqlParams::Inline(m_updateObject->LockSQL.join('\n'), KeyOf(row));
}

// Waits, at most the lock wait, while another workstation holds the row with the key of the given
// row; tells whether there is such a row.
bool TDataset::AwaitRow(const QVariantList &row) const
{
    return TRowProbe::Find(m_connection->Database(), LockStatement(row), m_lockWait);
}

bool TDataset::Modified() const
{
    if (m_modified)
        return true;
    return std::any_of(m_dataSources.begin(), m_dataSources.end(), [](const QPointer<TDataSource> &source) {
        return source && source->HasPendingEdits();
    });
}

void TDataset::CheckBrowseMode()
{
    FinishEdit(false);
}

void TDataset::PostForMove()
{
    FinishEdit(true);
}

// After a move nothing counts as unsaved any more, so what the move posted is committed at once;
// else the program's end would roll it back without a question.
void TDataset::FinishEdit(bool moving)
{
    if (!Active())
        return;
    DetailsFinishEdit();
    if (!Editing())
        return;
    UpdateRecord();
    if (!m_modified) {
        Cancel();
        return;
    }
    if (moving && PostAtMove)
        PostAtMove();
    else
        Post();
    if (!moving)
        return;
    if (OnMovePosted)
        OnMovePosted();
    emit movePosted();
}

// Whatever the master's caller asked for, a detail's pending row was not asked for by its own window:
// it is posted as at a move, so that the window holding it learns that it is stored.
void TDataset::DetailsFinishEdit()
{
    for (const QPointer<TDataset> &detail : std::as_const(m_details)) {
        if (detail)
            detail->FinishEdit(true);
    }
}

void TDataset::UpdateRecord()
{
    for (const QPointer<TDataSource> &source : std::as_const(m_dataSources)) {
        if (source)
            source->UpdateRecord();
    }
}

// Values

QVariant TDataset::FieldValue(int field) const
{
    if (!Active() || m_current < 0)
        return {};
    return ValueAt(m_current, field);
}

QVariant TDataset::ValueAt(int row, int field) const
{
    if (row == m_current && Editing())
        return m_buffer[field];
    return m_store.Value(m_order[size_t(row)], field);
}

void TDataset::SetFieldValue(int field, const QVariant &value)
{
    if (!Editing())
        throw DatabaseError(
            QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus."));
    TDataField &target = *Field(field);
    const QVariant coerced = target.Coerce(value);
    if (!TRowConflict::SameValue(m_buffer[field], coerced)) {
        m_buffer[field] = coerced;
        m_modified = true;
        NotifyRecordChanged(&target);
    }
    if (target.OnChange)
        target.OnChange(target);
}

// Controls

void TDataset::DisableControls()
{
    ++m_disableCount;
}

void TDataset::EnableControls()
{
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    NotifyDataSetChanged();
    NotifyScrolled();
}

void TDataset::AttachDataSource(TDataSource *source)
{
    if (!m_dataSources.contains(source))
        m_dataSources.append(source);
}

void TDataset::DetachDataSource(TDataSource *source)
{
    m_dataSources.removeAll(source);
}

// The controls first: a detail that fails to follow must not keep the master's controls behind.
void TDataset::NotifyDataSetChanged()
{
    if (ControlsDisabled())
        return;
    emit dataSetChanged();
    DetailsMasterChanged();
}

void TDataset::NotifyScrolled()
{
    if (ControlsDisabled())
        return;
    emit scrolled();
    DetailsMasterChanged();
}

void TDataset::NotifyRecordChanged(TDataField *field)
{
    if (ControlsDisabled())
        return;
    emit recordChanged(field);
    DetailsMasterChanged();
}

void TDataset::DetailsMasterChanged()
{
    for (const QPointer<TDataset> &detail : std::as_const(m_details)) {
        if (detail)
            detail->MasterChanged();
    }
}

void TDataset::NotifyState()
{
    emit stateChanged();
}
