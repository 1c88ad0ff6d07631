// The data module over a real database: the statements of both tables, the right-to-left copies,
// text that survives the round trip, refused statements, and fields that match the schema.
#include "TestDatabase.h"
#include "data/Daba.h"
#include "platform/AppError.h"
#include "platform/dataset/FieldText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <chrono>
#include <future>
#include <thread>

Q_DECLARE_METATYPE(TDatasetState)

class DabaTest : public QObject {
    Q_OBJECT

private:
    // Both are rebuilt in init for every test function and data row, so no test sees another's
    // rows or connection.
    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<TDaba> m_daba;

    // Any name other than KUNDENTAB yields the order dataset.
    TDataset &Query(const QString &table)
    {
        return table == "KUNDENTAB" ? m_daba->kunden_query : m_daba->auftrag_query;
    }

    // Acts on the customer dataset only; any operation other than "edit" or "post" deletes.
    void Run(const QString &operation)
    {
        TDataset &kunden = m_daba->kunden_query;
        if (operation == "edit")
            kunden.Edit();
        else if (operation == "post")
            kunden.Post();
        else
            kunden.Delete();
    }

    // The condition is pasted into the SQL as it stands. The count goes through a connection of
    // its own, so rows posted but not yet committed on the data module's connection are not
    // counted.
    int Count(const QString &table, const QString &condition)
    {
        return m_db->Committed(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition))
            .toInt();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<TTestDatabase>();
        // Both rows carry RESCHAR1 'bleibt'; writeStatements checks it after an update, which
        // proves that columns the edit did not touch keep their stored values.
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME, RESCHAR1) VALUES (1, 'Weiß', 'bleibt')",
                    "INSERT INTO AUFTRAGTAB (ANR, KNR, RESCHAR1) VALUES (1, 1, 'bleibt')"});
        m_daba = std::make_unique<TDaba>();
        // Connects after seeding, so the datasets open on the committed customer 1 and order 1.
        m_daba->Connect(m_db->Path());
    }

    void cleanup()
    {
        // The data module goes first, so its connection is closed before the temporary folder
        // holding the database file is removed.
        m_daba.reset();
        m_db.reset();
    }

    // Each row names a table, its key column and a text column to write.
    void writeStatements_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("customers") << "KUNDENTAB"
                                   << "KNR"
                                   << "NAME";
        QTest::newRow("orders") << "AUFTRAGTAB"
                                << "ANR"
                                << "BRILLENART";
    }

    void writeStatements()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, text);
        TDataset &query = Query(table);
        // Insert with key 100; the seeded row keyed 1 must stay apart from it.
        query.Insert();
        query.FieldByName(key).SetValue(100);
        // An order also needs KNR, here the seeded customer 1; for customers KNR is the key
        // already set above.
        if (key != "KNR")
            query.FieldByName("KNR").SetValue(1);
        query.FieldByName(text).SetValue("Neu");
        query.Post();
        // Commit first, because Count reads through another connection.
        m_daba->daba_connect.Commit();
        QCOMPARE(Count(table, QStringLiteral("%1 = 100 AND %2 = 'Neu'").arg(key, text)), 1);

        // Changes the key of row 1 to 101. Afterwards no row has key 1, so the update found the
        // row by its old key rather than by the new value.
        query.Locate({key}, {1});
        query.Edit();
        query.FieldByName(key).SetValue(101);
        query.FieldByName(text).SetValue("Geändert");
        query.Post();
        m_daba->daba_connect.Commit();
        QCOMPARE(Count(table, QStringLiteral("%1 = 1").arg(key)), 0);
        QCOMPARE(Count(table,
                       QStringLiteral("%1 = 101 AND %2 = 'Geändert' AND RESCHAR1 = 'bleibt'").arg(key, text)),
                 1);

        // Deletes the current row, the one now keyed 101, and leaves the inserted row keyed 100 in
        // place.
        query.Delete();
        m_daba->daba_connect.Commit();
        QCOMPARE(Count(table, QStringLiteral("%1 = 101").arg(key)), 0);
        QCOMPARE(Count(table, QStringLiteral("%1 = 100").arg(key)), 1);
    }

    void deletingCustomerKeepsOrders()
    {
        // The current customer is the seeded KNR 1; its order with KNR 1 is still counted
        // afterwards, so the delete does not reach into AUFTRAGTAB.
        m_daba->kunden_query.Delete();
        m_daba->daba_connect.Commit();
        QCOMPARE(Count("KUNDENTAB", "KNR = 1"), 0);
        QCOMPARE(Count("AUFTRAGTAB", "KNR = 1"), 1);
    }

    // Right/left column pairs with a value of the column's kind: text for the designations,
    // numbers for addition and index.
    void copyHandlers_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("addition") << "ADDR"
                                  << "ADDL" << QVariant(2.25);
        QTest::newRow("designation") << "GLASBEZEICHR"
                                     << "GLASBEZEICHL" << QVariant("Varilux X");
        QTest::newRow("colour") << "GLASFARBER"
                                << "GLASFARBEL" << QVariant("braun 85%");
        QTest::newRow("size") << "GLASGROESR"
                              << "GLASGROESL" << QVariant("70/75");
        QTest::newRow("coating") << "GLASVERGUETR"
                                 << "GLASVERGUETL" << QVariant("Crizal Sapphire");
        QTest::newRow("index") << "GLASINDEXR"
                               << "GLASINDEXL" << QVariant(1.67);
    }

    // Setting the right field's text copies it into the left field. Changing the left field leaves
    // the right one as it was, so the copy runs one way only. Setting the right field to the text
    // it already holds copies it again.
    void copyHandlers()
    {
        QFETCH(QString, right);
        QFETCH(QString, left);
        QFETCH(QVariant, value);
        TDataset &orders = m_daba->auftrag_query;
        orders.Edit();
        orders.FieldByName(right).SetText(TFieldText::Format(orders.FieldByName(right), value));
        QCOMPARE(orders.FieldByName(left).Text(), orders.FieldByName(right).Text());
        // The replacement must differ from the data row's value and suit the column: text columns
        // get "anders", numeric ones 0.5.
        orders.FieldByName(left).SetValue(value.typeId() == QMetaType::QString ? QVariant("anders")
                                                                               : QVariant(0.5));
        QCOMPARE(orders.FieldByName(right).Text(), TFieldText::Format(orders.FieldByName(right), value));
        orders.FieldByName(right).SetText(orders.FieldByName(right).Text());
        QCOMPARE(orders.FieldByName(left).Text(), orders.FieldByName(right).Text());
    }

    void clearingAdditionSetsLeftToZero()
    {
        m_daba->auftrag_query.Edit();
        m_daba->auftrag_queryADDR->SetValue(2.0);
        // Clearing ADDR must give ADDL the value 0.0, not NULL; both checks below are needed to
        // tell those apart.
        m_daba->auftrag_queryADDR->Clear();
        QCOMPARE(m_daba->auftrag_queryADDL->AsFloat(), 0.0);
        QVERIFY(!m_daba->auftrag_queryADDL->IsNull());
    }

    // Covers characters beyond one byte, a single quote that must not break the SQL, and a name of
    // 30 characters. That is one fewer than the 31 the truncation case in refusedStatementKeepsRow
    // is refused for.
    void textSurvivesRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("umlauts") << "Jürgen Größe-Äöü";
        QTest::newRow("sharp s") << "Weißstraße";
        QTest::newRow("quote") << "Marc O'Polo";
        QTest::newRow("beyond Latin-1") << "Çağlar Šťastný €";
        QTest::newRow("full length") << QString(30, QChar(0x00DF));
    }

    void textSurvivesRoundTrip()
    {
        QFETCH(QString, text);
        m_daba->kunden_query.Edit();
        m_daba->kunden_queryNAME->SetValue(text);
        m_daba->kunden_query.Post();
        m_daba->daba_connect.Commit();
        // Reconnecting makes the dataset read NAME back from the database instead of from its
        // buffer; Committed then checks it through an independent connection.
        m_daba->Disconnect();
        m_daba->Connect(m_db->Path());
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), text);
        QCOMPARE(m_db->Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 1").toString(), text);
    }

    // A second customer with key 1 breaks the primary key; a 31-character NAME on the existing row
    // is refused as too long.
    void refusedStatementKeepsRow_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("key already present") << true << "Doppelt"
                                             << "PRIMARY";
        QTest::newRow("text too long") << false << QString(31, 'x') << "truncation";
    }

    void refusedStatementKeepsRow()
    {
        QFETCH(bool, insert);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TDataset &kunden = m_daba->kunden_query;
        if (insert) {
            kunden.Insert();
            // KNR 1 is the seeded customer, so this insert duplicates its key.
            m_daba->kunden_queryKNR->SetValue(1);
        } else {
            kunden.Edit();
        }
        m_daba->kunden_queryNAME->SetValue(name);
        try {
            kunden.Post();
            QFAIL("the database took the row");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.text().contains(reason), qPrintable(error.text()));
        }
        // After the refusal the dataset keeps its state and the typed values, so they can be
        // corrected and posted again.
        QCOMPARE(kunden.State(), insert ? TDatasetState::Insert : TDatasetState::Edit);
        QVERIFY(kunden.Modified());
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), name);
        // Cancel and commit, then the table must still hold only the seeded row; "1 = 1" counts
        // every row.
        kunden.Cancel();
        m_daba->daba_connect.Commit();
        QCOMPARE(Count("KUNDENTAB", "NAME = 'Weiß'"), 1);
        QCOMPARE(Count("KUNDENTAB", "1 = 1"), 1);
    }

    // A commit trigger that raises stands in for a full disk: the refused change stays uncommitted,
    // and a transaction is open again, so that later changes wait for their commit as before. A
    // connection learns of a new commit trigger when it connects.
    void refusedCommitLeavesTransactionOpen()
    {
        m_daba->Disconnect();
        // The exception is seeded and committed before the trigger that raises it.
        m_db->Seed({"CREATE EXCEPTION PLATTE_VOLL 'Die Platte ist voll'"});
        // The trigger raises only while a customer named 'Platte voll' exists, so it refuses this
        // one commit and no later one.
        m_db->Seed({"CREATE TRIGGER PLATTE_VOLL ON TRANSACTION COMMIT AS BEGIN "
                    "IF (EXISTS (SELECT 1 FROM KUNDENTAB WHERE NAME = 'Platte voll')) "
                    "THEN EXCEPTION PLATTE_VOLL; END"});
        m_daba->Connect(m_db->Path());
        TDataset &kunden = m_daba->kunden_query;
        kunden.Edit();
        m_daba->kunden_queryNAME->SetValue("Platte voll");
        kunden.Post();
        try {
            m_daba->daba_connect.Commit();
            QFAIL("the refused commit passed for done");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.text().contains("Die Platte ist voll"), qPrintable(error.text()));
        }
        // The refused change is not visible to another connection.
        QCOMPARE(Count("KUNDENTAB", "NAME = 'Weiß'"), 1);
        kunden.Insert();
        m_daba->kunden_queryKNR->SetValue(2);
        m_daba->kunden_queryNAME->SetValue("Zweiter");
        kunden.Post();
        // The new row is not visible before the commit, so after the refused commit the connection
        // is in a transaction again rather than committing each statement.
        QCOMPARE(Count("KUNDENTAB", "KNR = 2"), 0);
        m_daba->daba_connect.Commit();
        QCOMPARE(Count("KUNDENTAB", "KNR = 2"), 1);
        // The refused 'Platte voll' edit was not carried into the later commit.
        QCOMPARE(Count("KUNDENTAB", "NAME = 'Platte voll'"), 0);
        // With the wait cut to 1, a lock still held from the refused change would make this Edit
        // refuse quickly; instead it must succeed and show 'Weiß'.
        kunden.SetLockWait(1);
        QVERIFY(kunden.Locate({"KNR"}, {1}));
        kunden.Edit();
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Weiß"));
    }

    // An edit starts from the row as another workstation has committed it, and keeps its values.
    void editStartsFromRowAsStored()
    {
        // Seed commits 'Schwarz' through another connection.
        m_db->Seed({"UPDATE KUNDENTAB SET NAME = 'Schwarz' WHERE KNR = 1"});
        // This commit ends the data module's transaction, so its next read can see the other
        // connection's commit.
        m_daba->daba_connect.Commit();
        TDataset &kunden = m_daba->kunden_query;
        // The buffer still holds the value read at connect; only Edit reads the row again.
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Weiß"));
        kunden.Edit();
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Schwarz"));
        m_daba->kunden_queryORT->SetValue("Bonn");
        kunden.Post();
        m_daba->daba_connect.Commit();
        // Both the other connection's name and this edit's town are stored, so the post wrote only
        // ORT.
        QCOMPARE(Count("KUNDENTAB", "NAME = 'Schwarz' AND ORT = 'Bonn'"), 1);
    }

    // Edit and delete of a deleted row report that the row was not found and return to Browse. A
    // post after the row's key was changed elsewhere reports the change and stays in Edit.
    void rowGoneMeanwhileIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<TDatasetState>("state");
        QTest::addColumn<QString>("text");
        const QString notFound = QStringLiteral("Datenbankfehler: Der Datensatz wurde nicht gefunden");
        QTest::newRow("edit of a row deleted elsewhere")
            << "edit"
            << "DELETE FROM KUNDENTAB WHERE KNR = 1" << TDatasetState::Browse << notFound;
        QTest::newRow("post of a row renumbered elsewhere")
            << "post"
            << "UPDATE KUNDENTAB SET KNR = 99 WHERE KNR = 1" << TDatasetState::Edit
            << "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\nDer Datensatz "
               "wurde "
               "dort gelöscht";
        QTest::newRow("delete of a row deleted elsewhere")
            << "delete"
            << "DELETE FROM KUNDENTAB WHERE KNR = 1" << TDatasetState::Browse << notFound;
    }

    void rowGoneMeanwhileIsReported()
    {
        QFETCH(QString, operation);
        QFETCH(QString, elsewhere);
        QFETCH(TDatasetState, state);
        QFETCH(QString, text);
        TDataset &kunden = m_daba->kunden_query;
        // For a post, the edit starts before the outside change, so the post is the step that
        // meets the missing row.
        if (operation == "post") {
            kunden.Edit();
            m_daba->kunden_queryNAME->SetValue("Neu");
        }
        m_db->Seed({elsewhere});
        try {
            Run(operation);
            QFAIL("a statement that found no row passed for done");
        } catch (const DatabaseError &error) {
            // startsWith, because the message may continue after the expected text.
            QVERIFY2(error.text().startsWith(text), qPrintable(error.text()));
        }
        QCOMPARE(kunden.State(), state);
        // The dataset still lists its one row after the refusal.
        QCOMPARE(kunden.RecordCount(), 1);
    }

    // Two workstations on one database: a row the other has changed and not yet committed makes an
    // edit, a post or a delete wait, and refuse when the wait runs out; the row stays as it was.
    // Once the other is done, the same step goes through.
    void rowHeldElsewhereIsRefusedAfterWait_data()
    {
        // The state after a refusal: Browse for edit and delete, Edit for a post, which keeps
        // "Meins".
        QTest::addColumn<QString>("operation");
        QTest::addColumn<TDatasetState>("state");
        QTest::newRow("edit") << "edit" << TDatasetState::Browse;
        QTest::newRow("post") << "post" << TDatasetState::Edit;
        QTest::newRow("delete") << "delete" << TDatasetState::Browse;
    }

    void rowHeldElsewhereIsRefusedAfterWait()
    {
        QFETCH(QString, operation);
        QFETCH(TDatasetState, state);
        TDataset &kunden = m_daba->kunden_query;
        // The default wait is 10; it is cut to 1 so that each refusal comes quickly.
        QCOMPARE(kunden.LockWait(), 10);
        kunden.SetLockWait(1);
        if (operation == "post") {
            kunden.Edit();
            m_daba->kunden_queryNAME->SetValue("Meins");
        }
        TConnection other;
        m_db->Attach(other);
        // The update stays uncommitted, so the other connection holds row 1 until the Rollback
        // below.
        other.Execute("UPDATE KUNDENTAB SET NAME = 'Andere' WHERE KNR = 1",
                      [](const QString &) { return QVariant(); });
        try {
            Run(operation);
            QFAIL("a row held elsewhere was taken");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.text(), QString("Der Datensatz wird an einem anderen Arbeitsplatz bearbeitet."));
        }
        QCOMPARE(kunden.State(), state);
        QCOMPARE(kunden.RecordCount(), 1);
        if (operation == "post")
            QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Meins"));
        // Rolling back releases the row; the same step then goes through.
        other.Rollback();
        Run(operation);
        m_daba->daba_connect.Commit();
        // A post stores "Meins"; a delete removes the only row, so the count of all rows is 0.
        QCOMPARE(Count("KUNDENTAB", "NAME = 'Meins'"), operation == "post" ? 1 : 0);
        QCOMPARE(Count("KUNDENTAB", "1 = 1"), operation == "delete" ? 0 : 1);
    }

    // Another workstation commits its change while the post waits for the row: the post compares with
    // that change too (the engine's conflict of the older transaction never reaches the user) and
    // writes only where it does not clash.
    void changeCommittedDuringTheWaitIsCompared_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("another column") << "NAME" << QString();
        QTest::newRow("the same column")
            << "ORT"
            << "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\nDort geändert: Ort "
               "(Ihre Eingabe: Bonn).";
    }

    void changeCommittedDuringTheWaitIsCompared()
    {
        QFETCH(QString, column);
        QFETCH(QString, refusal);
        TDataset &kunden = m_daba->kunden_query;
        kunden.Edit();
        m_daba->kunden_queryORT->SetValue("Bonn");
        // The promise makes the post start only after the other thread's update holds the row.
        std::promise<void> holding;
        // The other workstation's connection lives in a thread of its own, which commits while this one
        // waits.
        std::thread other([&] {
            TConnection connection;
            m_db->Attach(connection);
            connection.Execute(QStringLiteral("UPDATE KUNDENTAB SET %1 = 'Andere' WHERE KNR = 1").arg(column),
                               [](const QString &) { return QVariant(); });
            holding.set_value();
            // Holds the row while the main thread's Post waits on it, then commits.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            connection.Commit();
        });
        holding.get_future().wait();
        QString refused;
        try {
            kunden.Post();
            m_daba->daba_connect.Commit();
        } catch (const DatabaseError &error) {
            refused = error.text();
        }
        // Joined before any check, so the other connection has committed and is gone.
        other.join();
        // An empty refusal expects no error. startsWith with an empty prefix is always true, so
        // the emptiness comparison is what rejects an unexpected error.
        QVERIFY2(refused.startsWith(refusal) && refused.isEmpty() == refusal.isEmpty(), qPrintable(refused));
        QCOMPARE(Count("KUNDENTAB", column + " = 'Andere'"), 1);
        // ORT 'Bonn' is stored only when the other connection changed another column.
        QCOMPARE(Count("KUNDENTAB", "ORT = 'Bonn'"), refusal.isEmpty() ? 1 : 0);
    }

    void fieldsMatchSchema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("columns");
        // Column counts of the two tables: 70 and 147.
        QTest::newRow("customers") << "KUNDENTAB" << 70;
        QTest::newRow("orders") << "AUFTRAGTAB" << 147;
    }

    void fieldsMatchSchema()
    {
        QFETCH(QString, table);
        QFETCH(int, columns);
        TDataset &query = Query(table);
        QSqlQuery select =
            m_daba->daba_connect.Select("SELECT * FROM " + table, [](const QString &) { return QVariant(); });
        const QSqlRecord record = select.record();
        // The dataset's fields must match SELECT * column by column, in count, order and name.
        QCOMPARE(record.count(), columns);
        QCOMPARE(query.FieldCount(), columns);
        for (int i = 0; i < columns; ++i) {
            const TDataField &field = *query.Field(i);
            const QSqlField column = record.field(i);
            QCOMPARE(field.FieldName(), column.name());
            if (field.DataType() == TFieldType::String)
                QCOMPARE(field.Size() * 4, column.length());
            const bool number =
                column.metaType().id() == QMetaType::Int || column.metaType().id() == QMetaType::Double;
            // IsNumeric must be true exactly when the driver reports Int or Double.
            QCOMPARE(field.IsNumeric(), number);
        }
    }

    void declaredQueriesOpen()
    {
        // Each of these queries must open against the schema without error.
        for (TDataset *query :
             {&m_daba->fassung_query, &m_daba->fassungsuchen_query, &m_daba->handware_query,
              &m_daba->lieferant_query, &m_daba->einstellung_query, &m_daba->bearbeiter_query,
              &m_daba->brillenart_query, &m_daba->fassungherst_query, &m_daba->glasherst_query,
              &m_daba->warengruppe_query, &m_daba->glasbezeich_query, &m_daba->glasverguet_query,
              &m_daba->fassunglinie_query, &m_daba->fassungmodell_query}) {
            query->Open();
            QVERIFY(query->Active());
            query->Close();
        }
        // The frame search query must expose 32 fields.
        m_daba->fassungsuchen_query.Open();
        QCOMPARE(m_daba->fassungsuchen_query.FieldCount(), 32);
    }

    void framesWithoutKeyMatchNullToNull()
    {
        // Frame 1 has a NULL HERSTELLER; frame 2 differs from it only in HERSTELLER and MODELL.
        m_db->Seed(
            {"INSERT INTO FASSUNGTAB (ARTNR, HERSTELLER, LINIE, MODELL) VALUES (1, NULL, 'Air', 'A')",
             "INSERT INTO FASSUNGTAB (ARTNR, HERSTELLER, LINIE, MODELL) VALUES (2, 'Lindberg', 'Air', 'B')"});
        // Commit so the data module's connection sees the seeded frames.
        m_daba->daba_connect.Commit();
        TDataset &frames = m_daba->fassungsuchen_query;
        frames.Open();
        QVERIFY(frames.Locate({"ARTNR"}, {1}));
        frames.Edit();
        frames.FieldByName("MODELL").SetValue("Neu");
        frames.Post();
        m_daba->daba_connect.Commit();
        // Exactly one row becomes 'Neu', and it is frame 1. So the update matched frame 1's NULL
        // maker to NULL, and left frame 2 alone.
        QCOMPARE(Count("FASSUNGTAB", "MODELL = 'Neu'"), 1);
        QCOMPARE(Count("FASSUNGTAB", "ARTNR = 1 AND MODELL = 'Neu'"), 1);
    }

    // Every single quote is doubled: "a''b" becomes "a''''b", and empty text stays empty.
    void checkSQLCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("doubled");
        QTest::newRow("name") << "O'Neil"
                              << "O''Neil";
        QTest::newRow("one quote") << "'"
                                   << "''";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("two quotes") << "a''b"
                                    << "a''''b";
    }

    void checkSQLCommand()
    {
        QFETCH(QString, text);
        QFETCH(QString, doubled);
        // Check_SQLCommand changes its argument in place.
        TDaba::Check_SQLCommand(text);
        QCOMPARE(text, doubled);
    }

    void eachDataModuleHasItsOwnConnection()
    {
        TTestDatabase other;
        // A second data module, on another, empty database.
        TDaba second;
        second.Connect(other.Path());
        // The two modules must use differently named connections.
        QVERIFY(second.daba_connect.ConnectionName() != m_daba->daba_connect.ConnectionName());
        // Daba() must still return the first module, created in init.
        QCOMPARE(&Daba(), m_daba.get());
        QCOMPARE(m_daba->kunden_query.RecordCount(), 1);
        // Each module reads its own database: one seeded customer against none.
        QCOMPARE(second.kunden_query.RecordCount(), 0);
    }
};

TARVIX_TEST_MAIN(DabaTest)
#include "tst_daba.moc"
