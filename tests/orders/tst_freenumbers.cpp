// The free-number searches for customers and orders, on a real database.
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QTest>
#include <climits>

namespace {

QVariant noParams(const QString &)
{
    return {};
}

// The same cases for both ranges: the numbers in use, the range's value, the number it ends at.
void addCases()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("expected");
    QTest::newRow("counter 0, 1 free") << QList<int>{2} << 0 << 1;
    QTest::newRow("counter 0, 1 and 2 used") << QList<int>{1, 2} << 0 << 3;
    QTest::newRow("negative counter") << QList<int>{2} << -7 << 1;
    QTest::newRow("negative counter, 1 used") << QList<int>{1, 3} << -1 << 2;
    QTest::newRow("counter on a run of used numbers") << QList<int>{5, 6, 7, 9} << 5 << 8;
    QTest::newRow("numbers freed below are not reused") << QList<int>{1, 2, 5, 6} << 5 << 7;
    QTest::newRow("counter free, used number above") << QList<int>{1, 2, 11} << 10 << 10;
    QTest::newRow("empty table") << QList<int>{} << 4 << 4;
}

// Where the customer range ends on a database with these rows, starting at `counter`.
int customerSearch(const QStringList &seed, int counter)
{
    TTestDatabase db;
    db.Seed(seed);
    TDaba daba;
    daba.Connect(db.Path());
    Nummernkreis().Set_Kundennummer(counter);
    TFreeNumbers::Check_NextKundennummer(Nummernkreis(), daba.kunden_query, daba.daba_connect);
    return Nummernkreis().Get_Kundennummer();
}

} // namespace

class FreeNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetNummernkreis(); }

    // The customer range against the loaded customer rows; the range is left at the number, not past it.
    void customers_data() { addCases(); }
    void customers()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, counter);
        QFETCH(int, expected);
        QStringList seed;
        for (int knr : used)
            seed << QString("INSERT INTO KUNDENTAB (KNR, NAME) VALUES (%1, 'K%1')").arg(knr);
        QCOMPARE(customerSearch(seed, counter), expected);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 1);
    }

    // The order range over the orders of every customer: the order query holds only the first
    // customer's orders, the others' numbers are skipped all the same.
    void orders_data() { addCases(); }
    void orders()
    {
        QFETCH(QList<int>, used);
        QFETCH(int, counter);
        QFETCH(int, expected);
        TTestDatabase db;
        QStringList seed{"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')",
                         "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2, 'B')"};
        for (int k = 0; k < used.size(); ++k)
            seed << QString("INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (%1, %2)").arg(used[k]).arg(k % 2 + 1);
        db.Seed(seed);
        TDaba daba;
        daba.Connect(db.Path());
        Nummernkreis().Set_Auftragsnummer(counter);
        TFreeNumbers::Check_NextAuftragsnummer(Nummernkreis(), daba.daba_connect);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), expected);
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 1);
    }

    void customerNumbersOfOrdersAreSkipped_data()
    {
        QTest::addColumn<QList<int>>("orderKnr"); // customers 6 and 9 exist; these have orders only
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("expected");
        QTest::newRow("deleted customer's number") << QList<int>{5} << 5 << 7;
        QTest::newRow("run of customers and orders") << QList<int>{5, 7, 8} << 5 << 10;
        QTest::newRow("orders above the answer") << QList<int>{12} << 10 << 10;
    }

    // A deleted customer's orders keep its number: the customer search skips it like a customer's.
    void customerNumbersOfOrdersAreSkipped()
    {
        QFETCH(QList<int>, orderKnr);
        QFETCH(int, counter);
        QFETCH(int, expected);
        QStringList seed{"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (6, 'A')",
                         "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (9, 'B')"};
        for (int k = 0; k < orderKnr.size(); ++k)
            seed << QString("INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (%1, %2)").arg(k + 1).arg(orderKnr[k]);
        QCOMPARE(customerSearch(seed, counter), expected);
    }

    void largestNumberIsNeverGiven_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("lastUsed"); // the number below the largest is in use
        QTest::addColumn<int>("expected");  // 0: refused
        for (const bool customers : {true, false}) {
            const char *range = customers ? "customers" : "orders";
            QTest::addRow("%s: last number below the largest", range)
                << customers << INT_MAX - 1 << false << INT_MAX - 1;
            QTest::addRow("%s: range at the largest", range) << customers << INT_MAX << false << 0;
            QTest::addRow("%s: only the largest left", range) << customers << INT_MAX - 1 << true << 0;
        }
    }

    // Its range could not advance past the largest number: the search refuses it in German.
    void largestNumberIsNeverGiven()
    {
        QFETCH(bool, customers);
        QFETCH(int, counter);
        QFETCH(bool, lastUsed);
        QFETCH(int, expected);
        TTestDatabase db;
        QStringList seed{"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')"};
        if (lastUsed)
            seed << (customers ? "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2147483646, 'B')"
                               : "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (2147483646, 1)");
        db.Seed(seed);
        TDaba daba;
        daba.Connect(db.Path());
        QString refusal;
        int found = 0;
        try {
            found = customers ? TFreeNumbers::Kundennummer(daba.kunden_query, daba.daba_connect, counter)
                              : TFreeNumbers::Auftragsnummer(daba.daba_connect, counter);
        } catch (const AppError &error) {
            refusal = error.text();
        }
        QCOMPARE(found, expected);
        QCOMPARE(refusal, expected != 0
                              ? QString()
                              : "Der Nummernkreis ist erschöpft: keine freie Nummer über 2147483646.");
    }

    // An order posted in the running transaction, not yet committed, holds its number.
    void uncommittedOrderCounts()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')"});
        TDaba daba;
        daba.Connect(db.Path());
        daba.daba_connect.Execute("INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (1, 1)", noParams);
        QCOMPARE(TFreeNumbers::Auftragsnummer(daba.daba_connect, 1), 2);
    }

    // A customer inserted in the query but not yet posted has no number to block.
    void customerSearchLeavesTheQueryAlone()
    {
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')",
                 "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2, 'B')"});
        TDaba daba;
        daba.Connect(db.Path());
        daba.kunden_query.Last();
        daba.kunden_query.Insert();
        QCOMPARE(TFreeNumbers::Kundennummer(daba.kunden_query, daba.daba_connect, 1), 3);
        QCOMPARE(daba.kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(daba.kunden_query.RecordCount(), 3);
    }
};

TARVIX_TEST_MAIN(FreeNumbersTest)
#include "tst_freenumbers.moc"
