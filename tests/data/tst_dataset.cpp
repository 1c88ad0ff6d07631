// The queries' behaviour as windows see it, on the customer and order queries of the data module:
// order, look-up, master and detail, editing states, and when changes reach the database.
#include "TestDatabase.h"
#include "data/Daba.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Seven customers, customer 6 without a first name (NULL), and four orders; customer 1's orders
// are inserted as 30, 10, 20 so that their sorted order in the detail can be seen.
const QStringList kSeed = {
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (1, 'Müller', 'Thomas')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (2, 'Mueller', 'Anna')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (3, 'Schmidt', 'Bernd')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (4, 'Schmidt', 'Anna')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (5, 'Über', 'Zoe')",
    "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (6, 'Zander')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (7, 'Muster', 'Max')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (30, 1)",
    "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (10, 1)",
    "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (20, 1)",
    "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (40, 3)",
};

// Customers in German dictionary order by name, then first name.
const QList<int> kSorted = {2, 1, 7, 4, 3, 5, 6};

// Reads each row by its index through ValueAt, so the current row does not move; toInt turns a
// NULL into 0.
QList<int> column(TDataset &query, const QString &name)
{
    QList<int> values;
    for (int row = 0; row < query.RecordCount(); ++row)
        values.append(query.ValueAt(row, query.FieldByName(name).Index()).toInt());
    return values;
}

} // namespace

// Each test gets a newly seeded database and a TDaba connected to it, so changes never carry over
// from one test to the next.
class DatasetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestDatabase> m_db;
    // Declared after m_db, and cleanup resets it first, so the data module lets go of the database
    // before the database goes.
    std::unique_ptr<TDaba> m_daba;

    TDataset &Kunden() { return m_daba->kunden_query; }
    TDataset &Auftraege() { return m_daba->auftrag_query; }
    int Knr() { return m_daba->kunden_queryKNR->AsInteger(); }
    // QVERIFY inside a helper returns only from the helper: the test is marked failed but goes on
    // running.
    void GoTo(int knr) { QVERIFY(Kunden().Locate({"KNR"}, {knr})); }

private slots:
    void init()
    {
        m_db = std::make_unique<TTestDatabase>();
        m_db->Seed(kSeed);
        m_daba = std::make_unique<TDaba>();
        // Connect opens both queries on the first row: the first test expects KNR 2 without
        // moving.
        m_daba->Connect(m_db->Path());
    }

    void cleanup()
    {
        m_daba.reset();
        m_db.reset();
    }

    void customersSortByNameThenFirstName()
    {
        // Worked example: ü sorts as u, so "Mueller" (2) comes before "Müller" (1), since e < l;
        // then "Muster" (7); the two Schmidts by first name, Anna (4) before Bernd (3); and "Über"
        // (5) as "Uber" before "Zander" (6).
        QCOMPARE(column(Kunden(), "KNR"), kSorted);
        QCOMPARE(Knr(), 2);
    }

    // The shop's names sort the German way on any workstation: under Estonian rules "Über" would
    // come after "Zander".
    void customersSortGermanWhateverTheRegionalSettings()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Estonian, QLocale::Estonia));
        Kunden().SetSortFields({{"NAME"}, {"VORNAME"}});
        const QList<int> order = column(Kunden(), "KNR");
        // The old default is restored before comparing, because a failing QCOMPARE returns at once
        // and would leave Estonian rules in place for later tests.
        QLocale::setDefault(before);
        QCOMPARE(order, kSorted);
    }

    void sortKeepsCurrentRow()
    {
        GoTo(4);
        // Descending by name: Zander (6) comes first and Mueller (2) last, while customer 4 stays
        // current.
        Kunden().SetSortFields({{"NAME", true}});
        QCOMPARE(Knr(), 4);
        QCOMPARE(column(Kunden(), "KNR").first(), 6);
        QCOMPARE(column(Kunden(), "KNR").last(), 2);
    }

    // Towns with an empty value, a NULL, letters differing only in case and only in an umlaut;
    // two customers renumbered so that a text order of KNR would differ from the numeric one.
    void sortOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("knr");
        // After the updates: 1 köln, 2 NULL (never set), 3 empty, 4 Aachen, 5 Kiel, 9 Koln, 10
        // Köln; 1 stays before 10 in both directions, so köln and Köln are equal keys, while 2 and
        // 3 swap places.
        QTest::newRow("town ascending: empty first, equal keys keep their order")
            << "ORT" << false << QList<int>{2, 3, 4, 5, 9, 1, 10};
        QTest::newRow("town descending: empty last") << "ORT" << true << QList<int>{1, 10, 9, 5, 4, 3, 2};
        // Numbers sort as numbers: 9 comes before 10, where text order would put "10" first.
        QTest::newRow("number") << "KNR" << false << QList<int>{1, 2, 3, 4, 5, 9, 10};
        QTest::newRow("number descending") << "KNR" << true << QList<int>{10, 9, 5, 4, 3, 2, 1};
    }

    void sortOrder()
    {
        QFETCH(QString, field);
        QFETCH(bool, descending);
        QFETCH(QList<int>, knr);
        // Customers 6 and 7 are renumbered to 9 and 10 so that the number rows test a two-digit
        // key.
        for (const char *sql : {"UPDATE KUNDENTAB SET ORT = 'köln' WHERE KNR = 1",
                                "UPDATE KUNDENTAB SET ORT = '' WHERE KNR = 3",
                                "UPDATE KUNDENTAB SET ORT = 'Aachen' WHERE KNR = 4",
                                "UPDATE KUNDENTAB SET ORT = 'Kiel' WHERE KNR = 5",
                                "UPDATE KUNDENTAB SET ORT = 'Koln', KNR = 9 WHERE KNR = 6",
                                "UPDATE KUNDENTAB SET ORT = 'Köln', KNR = 10 WHERE KNR = 7"})
            m_daba->daba_connect.Execute(QString::fromUtf8(sql), [](const QString &) { return QVariant(); });
        // The updates are committed and the query is refreshed, so the sort works on the changed
        // rows.
        m_daba->daba_connect.Commit();
        Kunden().Refresh();
        Kunden().SetSortFields({{field, descending}});
        QCOMPARE(column(Kunden(), "KNR"), knr);
    }

    void locate_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("found"); // 0: not found, the current row stays
        const int ci = int(TLocateOption::CaseInsensitive);
        const int prefix = int(TLocateOption::PartialKey);
        QTest::newRow("whole text") << QStringList{"NAME"} << QVariantList{"Muster"} << 0 << 7;
        QTest::newRow("case counts") << QStringList{"NAME"} << QVariantList{"muster"} << 0 << 0;
        QTest::newRow("case ignored") << QStringList{"NAME"} << QVariantList{"MUSTER"} << ci << 7;
        // The prefix "Mü" matches Müller (1) but not Mueller (2), even though Mueller comes first
        // in sort order.
        QTest::newRow("prefix") << QStringList{"NAME"} << QVariantList{"Mü"} << prefix << 1;
        // Ignoring case also covers umlauts: "MÜ" finds "Müller".
        QTest::newRow("prefix, umlaut without case")
            << QStringList{"NAME"} << QVariantList{"MÜ"} << (ci | prefix) << 1;
        // Both Schmidts match; Anna (4) comes first in sort order and is found, although the
        // search starts from the last row.
        QTest::newRow("first in sort order") << QStringList{"NAME"} << QVariantList{"Schmidt"} << 0 << 4;
        // Each column is matched with its own value: "schm" and "b" leave only Bernd Schmidt (3).
        QTest::newRow("two columns") << QStringList{"NAME", "VORNAME"} << QVariantList{"schm", "b"}
                                     << (ci | prefix) << 3;
        // An empty prefix would match any text, but Zander's first name is NULL.
        QTest::newRow("NULL column never matches")
            << QStringList{"NAME", "VORNAME"} << QVariantList{"Zander", ""} << (ci | prefix) << 0;
        QTest::newRow("NULL value never matches")
            << QStringList{"VORNAME"} << QVariantList{QVariant()} << ci << 0;
        QTest::newRow("number") << QStringList{"KNR"} << QVariantList{5} << 0 << 5;
        QTest::newRow("number as text") << QStringList{"KNR"} << QVariantList{"5"} << 0 << 5;
        // A value that cannot be read as a number finds nothing and raises no error.
        QTest::newRow("text in number column") << QStringList{"KNR"} << QVariantList{"fünf"} << 0 << 0;
    }

    void locate()
    {
        QFETCH(QStringList, fields);
        QFETCH(QVariantList, values);
        QFETCH(int, options);
        QFETCH(int, found);
        // Starting from the last row (customer 6), a failed search must leave that row current.
        Kunden().Last();
        const bool located = Kunden().Locate(fields, values, TLocateOptions(options));
        QCOMPARE(located, found != 0);
        QCOMPARE(Knr(), found != 0 ? found : kSorted.last());
    }

    void detailHoldsOrdersOfCurrentCustomer()
    {
        GoTo(1);
        // The orders come sorted by number, not in their insert order 30, 10, 20.
        QCOMPARE(column(Auftraege(), "ANR"), (QList<int>{10, 20, 30}));
        GoTo(3);
        QCOMPARE(column(Auftraege(), "ANR"), QList<int>{40});
        GoTo(2);
        QVERIFY(Auftraege().IsEmpty());
        Kunden().Insert();
        // The new row has no KNR yet, so it has no orders.
        QVERIFY(Auftraege().IsEmpty());
        m_daba->kunden_queryKNR->SetValue(3);
        // Setting the key on the unposted row is enough to reload the detail.
        QCOMPARE(column(Auftraege(), "ANR"), QList<int>{40});
    }

    // The orders of customer 3 cannot be read: the error reaches the caller of the move, and every
    // receiver of the move's signal has heard of it all the same, also one connected after the
    // detail: the error has not cut the signal's emission short.
    void detailErrorReachesCallerOfMastersMove()
    {
        Auftraege().Close();
        // The division by zero fails only for KNR 3, so customers 1 and 2 still load their orders.
        Auftraege().SetSQL(
            {"SELECT * FROM AUFTRAGTAB", "WHERE AUFTRAGTAB.KNR = :KNR AND 1 / (AUFTRAGTAB.KNR - 3) <> 0"});
        Auftraege().Open();
        QSignalSpy shown(&Kunden(), &TDataset::scrolled);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Kunden().Locate({"KNR"}, {3}));
        // The move itself has taken place; only the detail's reload failed.
        QCOMPARE(Knr(), 3);
        QCOMPARE(shown.count(), 1);
    }

    // A move commits the change it posts: nothing posted is left for the end of the program to roll
    // back. The program's own post waits for the program's commit.
    void movingCommitsWhatItPosts_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("committed");
        // Each listed move posts the pending edit and commits it; Post and CheckBrowseMode post
        // without committing.
        for (const char *move :
             {"Next", "Prior", "Locate", "SetRecNo", "SetSortFields", "Refresh", "First", "Last", "Insert"})
            QTest::newRow(move) << QString::fromLatin1(move) << true;
        QTest::newRow("Post") << "Post" << false;
        QTest::newRow("CheckBrowseMode") << "CheckBrowseMode" << false;
    }

    void movingCommitsWhatItPosts()
    {
        QFETCH(QString, move);
        QFETCH(bool, committed);
        GoTo(7);
        // Customer 7 is put into edit mode with its name changed from "Muster", so each move meets
        // an unposted change.
        Kunden().Edit();
        m_daba->kunden_queryNAME->SetValue("Mustermann");
        const QMap<QString, std::function<void()>> moves = {
            {"Next", [&] { Kunden().Next(); }},
            {"Prior", [&] { Kunden().Prior(); }},
            {"Locate", [&] { Kunden().Locate({"KNR"}, {5}); }},
            {"SetRecNo", [&] { Kunden().SetRecNo(0); }},
            {"SetSortFields", [&] { Kunden().SetSortFields({{"KNR"}}); }},
            {"Refresh", [&] { Kunden().Refresh(); }},
            {"First", [&] { Kunden().First(); }},
            {"Last", [&] { Kunden().Last(); }},
            {"Insert", [&] { Kunden().Insert(); }},
            {"Post", [&] { Kunden().Post(); }},
            {"CheckBrowseMode", [&] { Kunden().CheckBrowseMode(); }},
        };
        // Every key in the data rows has an entry in the map, so the lookup always finds a move.
        moves[move]();
        QVERIFY(!Kunden().Modified());
        const QString name = "SELECT NAME FROM KUNDENTAB WHERE KNR = 7";
        // Committed reads what the database has committed, so a posted but uncommitted name still
        // shows as "Muster".
        QCOMPARE(m_db->Committed(name).toString(), QString(committed ? "Mustermann" : "Muster"));
        m_daba->Disconnect();
        // Disconnect does not commit a pending post: the name stays "Muster" in the rows where no
        // commit was expected.
        QCOMPARE(m_db->Committed(name).toString(), QString(committed ? "Mustermann" : "Muster"));
    }

    // A change of the current customer commits what the order query posts on the way.
    void mastersMoveCommitsDetailsPost()
    {
        GoTo(1);
        Auftraege().Edit();
        m_daba->auftrag_queryBRILLENART->SetValue("Lesebrille");
        // The change is only in edit mode on order 10; moving the master to customer 3 posts it
        // and commits it.
        GoTo(3);
        QCOMPARE(m_db->Committed("SELECT BRILLENART FROM AUFTRAGTAB WHERE ANR = 10").toString(),
                 QString("Lesebrille"));
    }

    void postedRowTakesItsSortedPlace()
    {
        Kunden().Insert();
        // A new row is added after the last one: with seven customers it sits at index 7.
        QCOMPARE(Kunden().RecNo(), kSorted.size());
        m_daba->kunden_queryKNR->SetValue(8);
        m_daba->kunden_queryNAME->SetValue("Neumann");
        Kunden().Post();
        QCOMPARE(Knr(), 8);
        // After the post, Neumann moves to its sorted place between Muster (7) and Schmidt Anna
        // (4), and it stays current.
        QCOMPARE(column(Kunden(), "KNR"), (QList<int>{2, 1, 7, 8, 4, 3, 5, 6}));
    }

    void cancelDropsChanges()
    {
        GoTo(3);
        Kunden().Edit();
        // Edit alone does not count as a change; only setting a value does.
        QVERIFY(!Kunden().Modified());
        m_daba->kunden_queryNAME->SetValue("Schmitz");
        QVERIFY(Kunden().Modified());
        Kunden().Cancel();
        QCOMPARE(Kunden().State(), TDatasetState::Browse);
        QVERIFY(!Kunden().Modified());
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Schmidt"));
        Kunden().Insert();
        QCOMPARE(Kunden().RecordCount(), kSorted.size() + 1);
        // Cancelling an insert removes the new row and makes the row current before it (3) again.
        Kunden().Cancel();
        QCOMPARE(Kunden().RecordCount(), kSorted.size());
        QCOMPARE(Knr(), 3);
    }

    void unchangedNewRowIsDroppedOnMove()
    {
        Kunden().Insert();
        // The new row has no values, so the move drops it and nothing is written.
        Kunden().First();
        QCOMPARE(Kunden().RecordCount(), kSorted.size());
        QCOMPARE(m_db->Committed("SELECT COUNT(*) FROM KUNDENTAB").toInt(), kSorted.size());
    }

    // One snapshot transaction: what another program commits shows only after our own commit.
    void othersCommitsShowAfterOwnCommit()
    {
        GoTo(4);
        // Seed commits from outside the data module's transaction.
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (9, 'Aal')"});
        Kunden().Refresh();
        // A refresh alone still shows seven rows; only after our own commit does the eighth
        // appear, and customer 4 stays current.
        QCOMPARE(Kunden().RecordCount(), kSorted.size());
        m_daba->daba_connect.Commit();
        Kunden().Refresh();
        QCOMPARE(Kunden().RecordCount(), kSorted.size() + 1);
        QCOMPARE(Knr(), 4);
    }

    // A query that had no rows makes the first row current once rows come in.
    void emptyQueryTakesFirstRowOnRefresh()
    {
        m_db->Seed({"DELETE FROM AUFTRAGTAB", "DELETE FROM KUNDENTAB"});
        // The module commits, so its next refresh reads the emptied tables.
        m_daba->daba_connect.Commit();
        Kunden().Refresh();
        QVERIFY(Kunden().IsEmpty());
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (9, 'Aal')"});
        m_daba->daba_connect.Commit();
        Kunden().Refresh();
        // The first row arriving becomes current at index 0.
        QCOMPARE(Kunden().RecNo(), 0);
        QCOMPARE(Knr(), 9);
    }

    void disabledControlsHoldBackDisplayAndDetail()
    {
        QSignalSpy shown(&m_daba->kunden_datasource, &TDataSource::dataChanged);
        Kunden().DisableControls();
        // Two moves from customer 2 pass customer 1 and stop at customer 7 without a single
        // dataChanged signal.
        Kunden().Next();
        Kunden().Next();
        QCOMPARE(shown.count(), 0);
        QVERIFY(Auftraege().IsEmpty());
        Kunden().EnableControls();
        // Enabling the controls again sends the held-back display update.
        QVERIFY(shown.count() > 0);
        QCOMPARE(Knr(), 7);
        GoTo(1);
        // With the controls enabled, the detail follows the master again: customer 1 has three
        // orders.
        QCOMPARE(Auftraege().RecordCount(), 3);
    }

    void closedQueryRefusesWork()
    {
        m_daba->Disconnect();
        QVERIFY(!Kunden().Active());
        // Once disconnected, fields read as NULL, and moves, edits and writes raise DatabaseError.
        QVERIFY(m_daba->kunden_queryNAME->IsNull());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Kunden().Next());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Kunden().Edit());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_daba->kunden_queryNAME->SetValue("x"));
    }
};

TARVIX_TEST_MAIN(DatasetTest)
#include "tst_dataset.moc"
