// The lens values record against the order query of a real database: filling it from an order,
// writing it into another, the left addition that the right one's copy must not override.
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "orders/Glaswerte.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QTest>
#include <memory>

namespace {

const QStringList kSpalten{"SPHR", "SPHL", "CYLR", "CYLL", "ACHSER", "ACHSEL", "ADDR", "ADDL",
                           "NPDR", "NPDL", "NTHR", "NTHL", "VISUSR", "VISUSL", "HSAR", "HSAL"};

float wert(const TDataset &auftraege, const QString &spalte)
{
    return float(auftraege.FieldByName(spalte).AsFloat());
}

} // namespace

class GlaswerteTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<TDaba> m_daba;

    TDataset &Auftraege() { return m_daba->auftrag_query; }

    void ZumAuftrag(int anr) { QVERIFY(Auftraege().Locate({"ANR"}, {anr})); }

    typGlaswerte AusAuftrag(int anr)
    {
        ZumAuftrag(anr);
        typGlaswerte glaswerte;
        TGlaswerte::Init_Glaswerte(glaswerte);
        TGlaswerte::Fill_Glaswerte(glaswerte, Auftraege());
        return glaswerte;
    }

    void NeuerAuftrag(int anr)
    {
        Auftraege().Insert();
        m_daba->auftrag_queryANR->SetValue(anr);
        m_daba->auftrag_queryKNR->SetValue(1);
    }

private slots:
    // Order 1 holds a different value in each column, order 2 only a right sphere, a left height and a
    // left addition.
    void init()
    {
        m_db = std::make_unique<TTestDatabase>();
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')",
                    "INSERT INTO AUFTRAGTAB (ANR, KNR, SPHR, SPHL, CYLR, CYLL, ACHSER, ACHSEL, ADDR, ADDL,"
                    " NPDR, NPDL, NTHR, NTHL, VISUSR, VISUSL, HSAR, HSAL) VALUES (1, 1, -2.25, -1.75, -0.5,"
                    " -0.75, 170, 10, 2.25, 2, 31.5, 32, 22.5, 23, 0.8, 1.25, 12, 13)",
                    "INSERT INTO AUFTRAGTAB (ANR, KNR, SPHR, NTHL, ADDL) VALUES (2, 1, 1, 20, 1)"});
        m_daba = std::make_unique<TDaba>();
        m_daba->Connect(m_db->Path());
    }

    void cleanup()
    {
        m_daba.reset();
        m_db.reset();
    }

    // Each column into its own field: PD and height come from the columns of other names.
    void fillCopiesEachColumn()
    {
        const typGlaswerte w = AusAuftrag(1);
        QCOMPARE(w.SPHR, -2.25f);
        QCOMPARE(w.SPHL, -1.75f);
        QCOMPARE(w.CYLR, -0.5f);
        QCOMPARE(w.CYLL, -0.75f);
        QCOMPARE(w.ACHSER, 170.0f);
        QCOMPARE(w.ACHSEL, 10.0f);
        QCOMPARE(w.ADDR, 2.25f);
        QCOMPARE(w.ADDL, 2.0f);
        QCOMPARE(w.PDR, 31.5f);
        QCOMPARE(w.PDL, 32.0f);
        QCOMPARE(w.HOEHER, 22.5f);
        QCOMPARE(w.HOEHEL, 23.0f);
        QCOMPARE(w.VISUSR, 0.8f);
        QCOMPARE(w.VISUSL, 1.25f);
        QCOMPARE(w.HSAR, 12.0f);
        QCOMPARE(w.HSAL, 13.0f);
    }

    // An empty column leaves its field as it was: without value after Init, the earlier order's
    // value after a fill from it.
    void fillKeepsFieldsOfEmptyColumns()
    {
        typGlaswerte w = AusAuftrag(2);
        QCOMPARE(w.SPHR, 1.0f);
        QCOMPARE(w.HOEHEL, 20.0f);
        QCOMPARE(w.SPHL, kKeinGlaswert);
        QCOMPARE(w.HOEHER, kKeinGlaswert);
        QCOMPARE(w.HSAL, kKeinGlaswert);

        w = AusAuftrag(1);
        ZumAuftrag(2);
        TGlaswerte::Fill_Glaswerte(w, Auftraege());
        QCOMPARE(w.SPHR, 1.0f);
        QCOMPARE(w.HOEHEL, 20.0f);
        QCOMPARE(w.ADDL, 1.0f);
        QCOMPARE(w.SPHL, -1.75f);
        QCOMPARE(w.PDR, 31.5f);
        QCOMPARE(w.HOEHER, 22.5f);
        QCOMPARE(w.HSAL, 13.0f);
    }

    // What one order held arrives in every column of a new one, posted and committed.
    void getCarriesEveryValueIntoNewOrder()
    {
        const typGlaswerte w = AusAuftrag(1);
        NeuerAuftrag(3);
        TGlaswerte::Get_Glaswerte(w, Auftraege());
        Auftraege().Post();
        m_daba->daba_connect.Commit();
        for (const QString &spalte : kSpalten) {
            const QVariant gleich = m_db->Committed(
                QString("SELECT COUNT(*) FROM AUFTRAGTAB a, AUFTRAGTAB b WHERE a.ANR = 1 AND b.ANR = 3 "
                        "AND a.%1 = b.%1")
                    .arg(spalte));
            QVERIFY2(gleich.toInt() == 1, qPrintable(spalte));
        }
    }

    // After Init nothing is written, although the record held values before.
    void getAfterInitWritesNothing()
    {
        typGlaswerte w = AusAuftrag(1);
        TGlaswerte::Init_Glaswerte(w);
        NeuerAuftrag(3);
        TGlaswerte::Get_Glaswerte(w, Auftraege());
        for (const QString &spalte : kSpalten)
            QVERIFY2(Auftraege().FieldByName(spalte).IsNull(), qPrintable(spalte));
    }

    // A field without value leaves its column of the edited order as it was.
    void getLeavesColumnsOfEmptyFields()
    {
        typGlaswerte w;
        TGlaswerte::Init_Glaswerte(w);
        w.SPHR = 0.5f;
        w.PDL = 30.0f;
        ZumAuftrag(1);
        Auftraege().Edit();
        TGlaswerte::Get_Glaswerte(w, Auftraege());
        QCOMPARE(wert(Auftraege(), "SPHR"), 0.5f);
        QCOMPARE(wert(Auftraege(), "NPDL"), 30.0f);
        QCOMPARE(wert(Auftraege(), "SPHL"), -1.75f);
        QCOMPARE(wert(Auftraege(), "NPDR"), 31.5f);
        QCOMPARE(wert(Auftraege(), "ADDR"), 2.25f);
        QCOMPARE(wert(Auftraege(), "ADDL"), 2.0f);
    }

    // The right addition is written first and copies itself to the left; a remembered left addition
    // replaces that copy. Order 2 holds no right and a left addition of 1.
    void getAddition_data()
    {
        QTest::addColumn<float>("addr");
        QTest::addColumn<float>("addl");
        QTest::addColumn<QVariant>("expectedAddr");
        QTest::addColumn<float>("expectedAddl");
        QTest::newRow("both remembered") << 2.25f << 2.0f << QVariant(2.25) << 2.0f;
        QTest::newRow("left not remembered") << 2.25f << kKeinGlaswert << QVariant(2.25) << 2.25f;
        QTest::newRow("right not remembered") << kKeinGlaswert << 1.5f << QVariant() << 1.5f;
        QTest::newRow("neither remembered") << kKeinGlaswert << kKeinGlaswert << QVariant() << 1.0f;
    }
    void getAddition()
    {
        QFETCH(float, addr);
        QFETCH(float, addl);
        QFETCH(QVariant, expectedAddr);
        QFETCH(float, expectedAddl);
        typGlaswerte w;
        TGlaswerte::Init_Glaswerte(w);
        w.ADDR = addr;
        w.ADDL = addl;
        ZumAuftrag(2);
        Auftraege().Edit();
        TGlaswerte::Get_Glaswerte(w, Auftraege());
        QCOMPARE(m_daba->auftrag_queryADDR->Value(), expectedAddr);
        QCOMPARE(wert(Auftraege(), "ADDL"), expectedAddl);
    }

    // Outside edit and insert state nothing is written, also when there is nothing to write.
    void getRefusedOutsideEditState_data()
    {
        QTest::addColumn<bool>("mitWerten");
        QTest::newRow("with values") << true;
        QTest::newRow("without values") << false;
    }
    void getRefusedOutsideEditState()
    {
        QFETCH(bool, mitWerten);
        typGlaswerte w;
        TGlaswerte::Init_Glaswerte(w);
        if (mitWerten)
            w.SPHR = 5.0f;
        ZumAuftrag(1);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, TGlaswerte::Get_Glaswerte(w, Auftraege()));
        QCOMPARE(Auftraege().State(), TDatasetState::Browse);
        QCOMPARE(wert(Auftraege(), "SPHR"), -2.25f);
        QVERIFY(!Auftraege().Modified());
    }
};

TARVIX_TEST_MAIN(GlaswerteTest)
#include "tst_glaswerte.moc"
