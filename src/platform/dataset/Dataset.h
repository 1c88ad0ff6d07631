#pragma once

#include "platform/dataset/ColumnStore.h"
#include "platform/dataset/DataField.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/SqlParams.h"

#include <QCollator>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TConnection;
class TLocateKey;
class TUpdateSQL;

enum class TDatasetState { Inactive, Browse, Edit, Insert };

struct TSortField {
    QString FieldName;
    bool Descending = false;
};

enum class TLocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// A query whose rows are read at once and held in memory, with a current row that controls and
// code read and write through its fields. Changes are written back row by row through the update
// object's statements as soon as a row is posted; the connection's commit makes them permanent.
// Moving to another row first posts a pending change and calls OnMovePosted. A query with a master source
// reads its rows again whenever the master's current row changes, its parameters taking the master's values
// of the same names.
class TDataset : public QObject {
    Q_OBJECT

public:
    explicit TDataset(QObject *parent = nullptr);
    ~TDataset() override;

    void SetConnection(TConnection *connection) { m_connection = connection; }
    // Only while closed.
    void SetSQL(const QStringList &lines);
    const QStringList &SQL() const { return m_sql; }
    void SetParamValue(const QString &name, const QVariant &value);
    void SetMasterSource(TDataSource *master);
    TDataSource *MasterSource() const { return m_master; }
    void SetUpdateObject(TUpdateSQL *updateObject) { m_updateObject = updateObject; }
    TUpdateSQL *UpdateObject() const { return m_updateObject; }
    // The columns that find the current row again after a refresh.
    void SetKeyFields(const QStringList &names) { m_keyFields = names; }
    // A persistent field; without any, the fields are made from the columns read at each open.
    TDataField *AddField(const TFieldDef &def);

    int FieldCount() const { return int(m_fields.size()); }
    TDataField *Field(int index) const { return m_fields[size_t(index)].get(); }
    QStringList FieldNames() const;
    TDataField *FindField(const QString &name) const;
    // Raises DatabaseError when there is no such field.
    TDataField &FieldByName(const QString &name) const;

    void Open();
    // Discards the rows and any change not posted.
    void Close();
    bool Active() const { return m_state != TDatasetState::Inactive; }
    // Reads the rows again with the same parameters and keeps the current row where it can.
    void Refresh();
    // Reads the rows again after the connection was made anew, keeping the current row and a row
    // being edited or inserted with its typed values; posts nothing.
    void Reopen();
    TDatasetState State() const { return m_state; }

    int RecordCount() const { return int(m_order.size()); }
    bool IsEmpty() const { return m_order.empty(); }
    // The position of the current row from 0; -1 when there is none.
    int RecNo() const { return m_current; }
    void SetRecNo(int row);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Bof() const { return m_bof; }
    bool Eof() const { return m_eof; }
    // Makes the first row current, in the present order, whose columns match the values.
    bool Locate(const QStringList &fieldNames, const QVariantList &values, TLocateOptions options = {});
    // Sorts the rows in memory at once and after every read; the current row stays current.
    void SetSortFields(const QList<TSortField> &fields);
    const QList<TSortField> &SortFields() const { return m_sortFields; }

    // Appends an empty row in insert state.
    void Insert();
    // Reads the current row again from the database, waiting while another workstation holds it,
    // and puts it into edit state. Raises DatabaseError when the wait runs out or the row is gone;
    // the row then stays as it was. With no row at all it begins one through OnEditEmpty.
    void Edit();
    // Begins the row that an edit of an empty data set (typing into an empty form) asks for, and
    // must leave it in insert state; without it the edit inserts a bare row.
    std::function<void()> OnEditEmpty;
    // Sends the insert or update statement of the current row at once. An update commits first and
    // writes only the columns changed since the edit began, and only where the database still holds
    // them as read; where another workstation changed one of them, or deleted the row, it writes
    // nothing and raises DatabaseError "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz
    // geändert." naming the fields, the row then showing the stored values with the other changes
    // still pending. A refused statement, or a row another workstation holds beyond the lock wait,
    // raises DatabaseError and leaves the row in its state.
    void Post();
    // Runs before every post, the controls' typed texts taken over; raising refuses the post and
    // leaves the row in its state.
    std::function<void()> BeforePost;
    void Cancel();
    // Sends the delete statement of the current row at once.
    void Delete();
    // How many seconds an edit, a post or a delete waits while another workstation holds the row.
    void SetLockWait(int seconds) { m_lockWait = seconds; }
    int LockWait() const { return m_lockWait; }
    // Whether the current row has changes not yet posted, typed text of a focused control included.
    bool Modified() const;
    // Posts a pending change (or drops an unchanged new row), the details' first. Nothing of this
    // data set's own row is committed: the program posts and then commits itself. A detail's row
    // goes as at a move, committed and announced, since its own window did not ask for it.
    void CheckBrowseMode();
    // Lets the attached controls write their texts into the fields.
    void UpdateRecord();
    // Runs after a move of the cursor (a look-up, a re-sort, a row click, a master's row change or
    // refresh, any post of the master) has posted a pending change of this data set.
    std::function<void()> OnMovePosted;
    // Posts the row that a move finds pending, in place of Post(): a new row whose key another
    // workstation took meanwhile can then give way to the next free one, as its window's save would.
    std::function<void()> PostAtMove;

    // Stops and restarts the updates of controls and details; calls nest.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    QVariant FieldValue(int field) const;
    void SetFieldValue(int field, const QVariant &value);
    // The value in any row, for grids.
    QVariant ValueAt(int row, int field) const;

    void AttachDataSource(TDataSource *source);
    void DetachDataSource(TDataSource *source);

signals:
    // Rows, their order or the activity changed.
    void dataSetChanged();
    // Values of the current row changed: one field, or all of them (nullptr).
    void recordChanged(TDataField *field);
    // Another row became current.
    void scrolled();
    void stateChanged();
    // A move has posted the row being edited, and OnMovePosted has run.
    void movePosted();

private:
    bool Editing() const { return m_state == TDatasetState::Edit || m_state == TDatasetState::Insert; }
    void CheckActive() const;
    void ReadRows();
    void ShowFirstRow();
    void FillStore(QSqlQuery &query, TColumnStore &store);
    std::vector<int> ResultColumns(const QSqlRecord &record) const;
    static void ReadRow(const QSqlQuery &query, const std::vector<int> &columns, TColumnStore &store,
                        int row);
    static void CheckFetched(const QSqlQuery &query);
    void CreateFields(const QSqlRecord &record);
    QVariant ParamValue(const QString &name) const;
    QVariantList CurrentParams() const;
    std::vector<TSortColumn> SortColumns() const;
    void ApplySort();
    int FirstMatch(const std::vector<TLocateKey> &keys) const;
    void PlaceCurrentSorted();
    int PositionOf(int storeRow) const;
    QVariantList StoredKey(int row) const;
    int RowOfKey(const QVariantList &key, int oldPosition) const;
    void MoveTo(int row);
    void ReadCurrentRowAgain();
    void WriteRow(const QStringList &sql, const QVariantList &values, bool findsRow);
    void UpdateRow();
    QVariantList ReadRowLocked(const QVariantList &read);
    int Execute(const QStringList &sql, const QVariantList &values, const QVariantList &old);
    TSqlParams::TBinder KeyOf(const QVariantList &row) const;
    QString LockStatement(const QVariantList &row) const;
    bool AwaitRow(const QVariantList &row) const;
    // A move of the cursor, or of the master's, posts a pending change first, the details' first,
    // and calls OnMovePosted after each post.
    void PostForMove();
    void FinishEdit(bool moving);
    void DetailsFinishEdit();
    void DetailsMasterChanged();
    void MasterChanged();
    void NotifyDataSetChanged();
    void NotifyScrolled();
    void NotifyRecordChanged(TDataField *field);
    void NotifyState();

    TConnection *m_connection = nullptr;
    QStringList m_sql;
    QHash<QString, QVariant> m_params;
    QPointer<TDataSource> m_master;
    QList<QPointer<TDataset>> m_details;
    TUpdateSQL *m_updateObject = nullptr;
    QStringList m_keyFields;
    std::vector<std::unique_ptr<TDataField>> m_fields;
    bool m_fieldsFromColumns = false;
    TColumnStore m_store;
    std::vector<int> m_order; // the store row of every row shown; -1 for a new row not yet posted
    int m_current = -1;
    int m_beforeInsert = -1;
    bool m_bof = true;
    bool m_eof = true;
    TDatasetState m_state = TDatasetState::Inactive;
    QVariantList m_buffer; // the current row's values while it is edited or inserted
    bool m_modified = false;
    QList<TSortField> m_sortFields;
    int m_lockWait;
    mutable QCollator m_collator;
    int m_disableCount = 0;
    QVariantList m_openedParams;
    QList<QPointer<TDataSource>> m_dataSources;
};
