// The order dialog on a real database: new orders and their numbers, save, delete and close, the
// transposition and sign colouring of the refraction values, taking over the last order's values,
// the selection fields growing their lists, and the QR code of the passport.
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "data/Daba.h"
#include "data/TestShop.h"
#include "masterlists/MasterLists.h"
#include "orders/Brillenpass.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Nummernkreis.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "platform/dbcontrols/DBLineEdit.h"
#include "platform/dbcontrols/DBMemo.h"
#include "qr/Dlg_QRCode.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <climits>

namespace {

const QString kZuerstAuftragsdaten = QStringLiteral("Zuerst Auftragsdaten speichern!");

// Customer 5 with two orders, the last with refraction values; customer 6 without orders.
const QStringList kSeed{
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (5, 'Adler', 'Eva')",
    "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (6, 'Zander')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART) VALUES (11, 5, 'Lesebrille')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART, SPHR, CYLR, ACHSER, ADDR, ADDL, NPDR) "
    "VALUES (13, 5, 'Gleitsicht', -2.25, -0.5, 170, 2.25, 2, 31.5)",
};

} // namespace

class TestDlgAuftragEdit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestShop> m_shop;
    std::unique_ptr<TDlg_QRCode> m_qr;
    std::unique_ptr<TDlg_AuftragEdit> m_dialog;

    template <typename T = QWidget> T *Find(const QString &name) const
    {
        return FindWidget<T>(m_dialog.get(), name);
    }

    void Click(const QString &button) const { QTest::mouseClick(Find<FlatButton>(button), Qt::LeftButton); }

    void Type(const QString &control, const QString &text) const
    {
        auto *edit = Find(control);
        edit->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(edit))
            combo->lineEdit()->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Shows the dialog and waits until it is active, so that the focus moves as at the counter.
    void Show() const
    {
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // Takes the focus away, so that the edit writes its text into the record.
    void Leave() const { Find("DBED_Auftragdatum")->setFocus(); }

    void GoToCustomer(int knr) const { QVERIFY(m_shop->Daba.kunden_query.Locate({"KNR"}, {knr})); }

    int Count(const QString &where) const
    {
        return m_shop->Db.Committed("SELECT COUNT(*) FROM " + where).toInt();
    }

    int NumberRangeFile() const
    {
        return TININummernkreisObject(m_shop->Db.Folder() + TAppEnvironment::Get_NummernkreisINIDateiname())
            .NummernkreisData.Auftragsnummer;
    }

    QString ListFile(const QString &name) const { return m_shop->Db.Folder() + name; }

    void UseList(std::unique_ptr<TMasterList> TMasterLists::*slot, const QString &file,
                 const QByteArray &content)
    {
        TempHome::writeFile(ListFile(file), content);
        MasterLists().*slot = std::make_unique<TMasterList>(ListFile(file));
        (MasterLists().*slot)->load();
    }

private slots:
    void init()
    {
        m_shop = std::make_unique<TTestShop>(kSeed);
        Nummernkreis().Set_Auftragsnummer(12);
        m_qr = std::make_unique<TDlg_QRCode>();
        m_dialog = std::make_unique<TDlg_AuftragEdit>();
        m_dialog->QRCode = m_qr.get();
        GoToCustomer(5);
    }

    void cleanup()
    {
        m_dialog.reset();
        m_qr.reset();
        FreeMasterLists();
        m_shop.reset();
    }

    // The prescription another counter saved while this one had the order open survives this
    // counter's save of its remark; a value both changed is refused, named as the dialog shows it.
    void prescriptionOfAnotherCounterSurvives()
    {
        Show();
        MessageBox::Recorder boxes;
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 11);
        QVERIFY(m_shop->Daba.auftrag_query.Locate({"ANR"}, {13}));
        Type("DBED_Bemerkung", "Kunde wartet");
        m_shop->Db.Seed({"UPDATE AUFTRAGTAB SET SPHR = -1.75 WHERE ANR = 13"});
        Click("BTN_AuftragSpeichern");
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(Count("AUFTRAGTAB WHERE ANR = 13 AND SPHR = -1.75 AND BEMERKUNG = 'Kunde wartet'"), 1);
        QCOMPARE(Find<QLineEdit>("DBED_SPHR")->text(), QLocale().toString(-1.75, 'f', 2));

        Type("DBED_SPHR", QLocale().toString(-0.5, 'f', 2));
        Leave();
        m_shop->Db.Seed({"UPDATE AUFTRAGTAB SET SPHR = -2 WHERE ANR = 13"});
        Click("BTN_AuftragSpeichern");
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(ShownTexts(boxes).first().contains("Dort geändert: SPH rechts (Ihre Eingabe: -0,50)."),
                 qPrintable(ShownTexts(boxes).first()));
        QCOMPARE(Count("AUFTRAGTAB WHERE ANR = 13 AND SPHR = -2"), 1);
        QCOMPARE(Find<QLineEdit>("DBED_SPHR")->text(), QLocale().toString(-2.0, 'f', 2));
    }

    // Each value edit is named by its label for assistive tools; the Tab key runs through the
    // header, the refraction values, the remark, the lenses and the frame.
    void tabOrderAndLabels()
    {
        Show();
        const QStringList order{"DBED_Auftragdatum",
                                "DBCBX_Brillenart",
                                "DBED_SPHR",
                                "DBED_CYLR",
                                "DBED_ACHSER",
                                "DBED_ADDR",
                                "DBED_PDR",
                                "DBED_HOEHER",
                                "DBED_VISUSR",
                                "DBED_HSAR",
                                "DBED_SPHL",
                                "DBED_CYLL",
                                "DBED_ACHSEL",
                                "DBED_ADDL",
                                "DBED_PDL",
                                "DBED_HOEHEL",
                                "DBED_VISUSL",
                                "DBED_HSAL",
                                "DBED_Bemerkung",
                                "DBCBX_Glashersteller",
                                "DBCBX_GlasBezeichR",
                                "DBED_GlasIndexR",
                                "DBED_GlasfarbeR",
                                "DBCBX_GlasVerguetungR",
                                "DBED_GlasGroesseR",
                                "DBCBX_GlasBezeichL",
                                "DBED_GlasIndexL",
                                "DBED_GlasfarbeL",
                                "DBCBX_GlasVerguetungL",
                                "DBED_GlasGroesseL",
                                "DBCBX_Fassunglieferant",
                                "DBCBX_Fassunglinie",
                                "DBCBX_Fassungmodell",
                                "DBED_Fassungfarbe",
                                "DBED_Fassunggroesse"};
        Find(order.first())->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // A combo box's focus rests on its line edit.
            const QString name =
                focus->objectName().isEmpty() ? focus->parentWidget()->objectName() : focus->objectName();
            QCOMPARE(name, order[i]);
        }
        QCOMPARE(Find<QLabel>("LBL_HOEHE")->text(), QStringLiteral("HÖHE"));
        QCOMPARE(Find<QLabel>("LBL_HOEHE")->buddy(), Find("DBED_HOEHER"));
        QCOMPARE(Find("DBED_HOEHEL")->accessibleName(), QStringLiteral("HÖHE links"));
        QCOMPARE(Find<QLabel>("LBL_Glashersteller")->buddy(), Find("DBCBX_Glashersteller"));
        QVERIFY(Find<QLineEdit>("DBED_Auftragnummer")->isReadOnly());
        QVERIFY(!Find("DBED_Kundennummer")->isEnabled());
        QCOMPARE(Find<QLineEdit>("DBED_Kundenname")->text(), QStringLiteral("Adler"));
    }

    // Enter in a selection field moves on, as in every other edit.
    void enterInSelectionFieldMovesOn()
    {
        Show();
        Find("DBCBX_Fassunglinie")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName().isEmpty()
                     ? QApplication::focusWidget()->parentWidget()->objectName()
                     : QApplication::focusWidget()->objectName(),
                 QStringLiteral("DBCBX_Fassungmodell"));
    }

    void newOrderSaved()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->neuerauftrag);
        QCOMPARE(Find<QLineEdit>("DBED_Auftragnummer")->text(), QStringLiteral("12"));
        QCOMPARE(m_shop->Daba.auftrag_queryAUFTRAGDATUM->AsDate(), QDate::currentDate());
        QCOMPARE(m_shop->Daba.auftrag_queryRECHDATUM->AsDate(), QDate::currentDate());
        Type("DBED_SPHR", "-1,25");
        Leave();
        Click("BTN_AuftragSpeichern");
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 12").toInt(), 5);
        QCOMPARE(m_shop->Db.Committed("SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 12").toDouble(), -1.25);
        QCOMPARE(NumberRangeFile(), 13);
        // Saving again is harmless.
        Click("BTN_AuftragSpeichern");
        QCOMPARE(Count("AUFTRAGTAB WHERE KNR = 5"), 3);
    }

    // A pending new order is shown again; no second number is drawn.
    void newOrderTwice()
    {
        m_dialog->Start_NeuerAuftrag();
        Show();
        m_dialog->Start_NeuerAuftrag();
        Show();
        QCOMPARE(m_shop->Daba.auftrag_query.RecordCount(), 3);
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 12);
    }

    void discardedNewOrderLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("closed without saving") << "close";
        QTest::newRow("deleted") << "delete";
    }

    void discardedNewOrderLeavesNoTrace()
    {
        QFETCH(QString, how);
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        Type("DBED_SPHR", "1");
        Leave();
        boxes.pushAnswer(how == "delete");
        Click(how == "close" ? "BTN_Schliessen" : "BTN_AuftragLoeschen");
        QCOMPARE(ShownTexts(boxes),
                 QStringList{how == "close" ? "Sollen die Auftragsdaten gespeichert werden?"
                                            : "Soll der Auftrag wirklich gelöscht werden?"});
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(Count("AUFTRAGTAB"), 2);
        QVERIFY(!QFile::exists(m_shop->Db.Folder() + TAppEnvironment::Get_NummernkreisINIDateiname()));
        m_dialog->Start_NeuerAuftrag();
        Show();
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 12);
    }

    void closeWithYesSavesAndNoRestores()
    {
        MessageBox::Recorder boxes;
        m_shop->Daba.auftrag_query.Last();
        Show();
        Type("DBCBX_Brillenart", "Sportbrille");
        Leave();
        boxes.pushAnswer(false);
        m_dialog->close();
        QCOMPARE(m_shop->Daba.auftrag_queryBRILLENART->AsString(), QStringLiteral("Gleitsicht"));
        Show();
        Type("DBCBX_Brillenart", "Sportbrille");
        Leave();
        boxes.pushAnswer(true);
        m_dialog->close();
        QCOMPARE(m_shop->Db.Committed("SELECT BRILLENART FROM AUFTRAGTAB WHERE ANR = 13").toString(),
                 QStringLiteral("Sportbrille"));
        QCOMPARE(boxes.shown.size(), 2);
    }

    // A customer without orders: typing into the empty form and saving stores a numbered order with
    // today's date; saving the empty form stores an empty one.
    void orderFromEmptyForm_data()
    {
        QTest::addColumn<QString>("sphere");
        QTest::newRow("typed") << "2,5";
        QTest::newRow("nothing typed") << "";
    }

    void orderFromEmptyForm()
    {
        QFETCH(QString, sphere);
        GoToCustomer(6);
        Show();
        if (!sphere.isEmpty()) {
            Type("DBED_SPHR", sphere);
            Type("DBED_GlasIndexR", "1,6");
            Leave();
        }
        Click("BTN_AuftragSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 12").toInt(), 6);
        QCOMPARE(m_shop->Db.Committed("SELECT AUFTRAGDATUM FROM AUFTRAGTAB WHERE ANR = 12").toDate(),
                 QDate::currentDate());
        const QVariant stored = m_shop->Db.Committed("SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 12");
        QCOMPARE(stored.isNull() ? QVariant() : stored, sphere.isEmpty() ? QVariant() : QVariant(2.5));
        // A left lens index without value takes the right one.
        QCOMPARE(m_shop->Db.Committed("SELECT GLASINDEXL FROM AUFTRAGTAB WHERE ANR = 12").isNull(),
                 sphere.isEmpty());
        QCOMPARE(NumberRangeFile(), 13);
        QVERIFY(!m_dialog->neuerauftrag);
    }

    // Another counter stored an order under the number meanwhile: the order takes the next free one.
    void numberTakenMeanwhile()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        m_shop->Db.Seed({"INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (12, 6)"});
        Type("DBCBX_Brillenart", "Fernbrille");
        Leave();
        Click("BTN_AuftragSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT BRILLENART FROM AUFTRAGTAB WHERE ANR = 14").toString(),
                 QStringLiteral("Fernbrille"));
        QCOMPARE(ShownTexts(boxes),
                 QStringList{"Die Auftragsnummer war inzwischen vergeben. Der Auftrag wurde unter der "
                             "Auftragsnummer 14 gespeichert."});
        QCOMPARE(NumberRangeFile(), 15);
    }

    // The order is committed and only the number range file cannot be written: the message says so
    // with the order's number, and the order is no longer new.
    void rangeFileFailsAfterSave()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        AppEnvironment().Set_UserDataPath(m_shop->Db.Folder() + "fehlt/");
        Click("BTN_AuftragSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 12").toInt(), 5);
        QCOMPARE(boxes.shown.size(), 1);
        const QString text = ShownTexts(boxes).first();
        QVERIFY2(text.startsWith("Der Auftrag wurde unter der Auftragsnummer 12 gespeichert. Nur der "
                                 "Nummernkreis konnte nicht gespeichert werden:"),
                 qPrintable(text));
        QVERIFY(text.contains(TAppEnvironment::Get_NummernkreisINIDateiname()));
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 13);
    }

    // The number after the pending one would be the largest: it is refused, nothing is stored under it
    // and the range does not wrap round.
    void largestNumberRefusedWhenTakenMeanwhile()
    {
        MessageBox::Recorder boxes;
        Nummernkreis().Set_Auftragsnummer(INT_MAX - 1);
        m_dialog->Start_NeuerAuftrag();
        Show();
        m_shop->Db.Seed({"INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (2147483646, 6)"});
        Click("BTN_AuftragSpeichern");
        QCOMPARE(ShownTexts(boxes),
                 QStringList{"Der Nummernkreis ist erschöpft: keine freie Nummer über 2147483646."});
        QCOMPARE(Count("AUFTRAGTAB WHERE ANR = 2147483647 OR ANR < 0"), 0);
        QVERIFY(m_dialog->neuerauftrag);
        QVERIFY(!QFile::exists(m_shop->Db.Folder() + TAppEnvironment::Get_NummernkreisINIDateiname()));
    }

    // A record typed into the empty form has no number yet: a move of the customer cursor does not
    // store it but refuses; the dialog's save then stores it under the next number.
    void unnumberedRecordStaysOnMove()
    {
        MessageBox::Recorder boxes;
        GoToCustomer(6);
        Show();
        Type("DBED_SPHR", "2,5");
        Leave();
        RunGuarded([this] { m_shop->Daba.kunden_query.Locate({"KNR"}, {5}); });
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstAuftragsdaten});
        QCOMPARE(m_shop->Daba.kunden_queryKNR->AsInteger(), 6);
        QCOMPARE(m_shop->Daba.auftrag_query.State(), TDatasetState::Insert);
        QCOMPARE(Count("AUFTRAGTAB"), 2);
        Click("BTN_AuftragSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 12").toInt(), 6);
        QCOMPARE(m_shop->Db.Committed("SELECT SPHR FROM AUFTRAGTAB WHERE ANR = 12").toDouble(), 2.5);
        QCOMPARE(NumberRangeFile(), 13);
    }

    // Starting a new order while the shown one has unsaved changes changes nothing.
    void newOrderRefusedWhileChanged()
    {
        MessageBox::Recorder boxes;
        m_shop->Daba.auftrag_query.Last();
        Show();
        Type("DBED_SPHR", "3");
        Leave();
        m_dialog->Start_NeuerAuftrag();
        Show();
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstAuftragsdaten});
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 13);
        QCOMPARE(m_shop->Daba.auftrag_querySPHR->AsFloat(), 3.0);
    }

    // An order belongs to a stored customer: with none, nothing is inserted or stored.
    void orderNeedsStoredCustomer()
    {
        MessageBox::Recorder boxes;
        m_shop->Db.Seed({"DELETE FROM AUFTRAGTAB", "DELETE FROM KUNDENTAB"});
        m_shop->Daba.daba_connect.Commit();
        m_shop->Daba.kunden_query.Refresh();
        m_dialog->Start_NeuerAuftrag();
        QCOMPARE(m_shop->Daba.auftrag_query.State(), TDatasetState::Browse);
        Show();
        Type("DBED_SPHR", "1");
        Leave();
        Click("BTN_AuftragSpeichern");
        QCOMPARE(ShownTexts(boxes),
                 (QStringList{"Zuerst einen Kunden anlegen!", "Zuerst Kundendaten speichern!"}));
        QCOMPARE(Count("AUFTRAGTAB"), 0);
    }

    void printRefusedUntilSaved()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        Click("BTN_Drucken");
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstAuftragsdaten});
    }

    // A move of the customer cursor stores the pending new order; its number is used then.
    void moveStoresNewOrder()
    {
        m_dialog->Start_NeuerAuftrag();
        Show();
        GoToCustomer(6);
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 12").toInt(), 5);
        QCOMPARE(NumberRangeFile(), 13);
    }

    // Another counter used the number meanwhile: the move stores the order under the next free one, as
    // its save would, and says so.
    void moveGivesWayToNumberTaken()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        m_shop->Db.Seed({"INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (12, 6)"});
        GoToCustomer(6);
        QVERIFY(!m_dialog->neuerauftrag);
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 14").toInt(), 5);
        QCOMPARE(ShownTexts(boxes),
                 QStringList{"Die Auftragsnummer war inzwischen vergeben. Der Auftrag wurde unter der "
                             "Auftragsnummer 14 gespeichert."});
        QCOMPARE(NumberRangeFile(), 15);
    }

    void transposition_data()
    {
        QTest::addColumn<QStringList>("before"); // sphere, cylinder, axis of the right eye
        QTest::addColumn<QStringList>("after");
        QTest::newRow("minus to plus")
            << QStringList{"-2,00", "-1,00", "170"} << QStringList{"-3,00", "1,00", "80"};
        QTest::newRow("plus to minus")
            << QStringList{"1,00", "0,50", "90"} << QStringList{"1,50", "-0,50", "180"};
        QTest::newRow("axis 0") << QStringList{"0,50", "-1,25", "0"} << QStringList{"-0,75", "1,25", "90"};
        QTest::newRow("empty sphere and axis") << QStringList{"", "-1,00", ""} << QStringList{"", "1,00", ""};
        QTest::newRow("no cylinder") << QStringList{"2,00", "", "30"} << QStringList{"2,00", "", "30"};
    }

    void transposition()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        GoToCustomer(6);
        Show();
        const QStringList edits{"DBED_SPHR", "DBED_CYLR", "DBED_ACHSER"};
        for (int i = 0; i < 3; ++i) {
            if (!before[i].isEmpty())
                Type(edits[i], before[i]);
        }
        Click("BTN_Zylinder");
        Leave();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Find<QLineEdit>(edits[i])->text(), after[i]);
        QCOMPARE(Find<QLineEdit>("DBED_SPHL")->text(), QString());
    }

    // A text that is no number, or a sphere plus cylinder past the single-precision range, stops the
    // transposition before either eye changes.
    void transpositionAllOrNothing_data()
    {
        QTest::addColumn<QString>("sphere"); // of the left eye
        QTest::addColumn<QString>("cylinder");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << ""
                                   << "x1"
                                   << "'x1' ist kein gültiger Gleitkommawert";
        QTest::newRow("sum past single precision") << "3e38"
                                                   << "3e38"
                                                   << "'%1 + 3e38' ist kein gültiger Gleitkommawert";
    }

    void transpositionAllOrNothing()
    {
        QFETCH(QString, sphere);
        QFETCH(QString, cylinder);
        QFETCH(QString, message);
        MessageBox::Recorder boxes;
        m_shop->Daba.auftrag_query.Last();
        Show();
        if (!sphere.isEmpty())
            Type("DBED_SPHL", sphere);
        Type("DBED_CYLL", cylinder);
        Click("BTN_Zylinder");
        // The message names the texts the edits show: the sphere, left, in its format.
        if (message.contains("%1"))
            message = message.arg(Find<QLineEdit>("DBED_SPHL")->text());
        QCOMPARE(ShownTexts(boxes), QStringList{message});
        const TDaba &daba = m_shop->Daba;
        QCOMPARE(daba.auftrag_querySPHR->AsFloat(), -2.25);
        QCOMPARE(daba.auftrag_queryCYLR->AsFloat(), -0.5);
        QCOMPARE(daba.auftrag_queryACHSER->AsFloat(), 170.0);
        QCOMPARE(Find<QLineEdit>("DBED_SPHR")->text(), QStringLiteral("-2,25"));
        QCOMPARE(Find<QLineEdit>("DBED_CYLL")->text(), cylinder);
        QVERIFY(daba.auftrag_queryCYLL->IsNull());
        if (sphere.isEmpty())
            QVERIFY(daba.auftrag_querySPHL->IsNull());
        else
            QCOMPARE(float(daba.auftrag_querySPHL->AsFloat()), 3e38f);
    }

    // One box per wrong input: the box takes the focus, which must not make the edit refuse its text
    // a second time. The text stays typed, and the edit keeps the dialog's focus.
    void oneBoxPerWrongInput_data()
    {
        QTest::addColumn<bool>("transpose");
        QTest::newRow("leaving the edit") << false;
        QTest::newRow("+/- Zylinder") << true;
    }

    void oneBoxPerWrongInput()
    {
        QFETCH(bool, transpose);
        Show();
        QStringList shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown.append(box->text());
                box->done(0);
            }
        });
        closer.start(20);
        Type("DBED_CYLR", "x1");
        if (transpose)
            Click("BTN_Zylinder");
        else
            QTest::keyClick(Find("DBED_CYLR"), Qt::Key_Tab);
        QTRY_COMPARE(shown.size(), 1);
        QTest::qWait(300);
        QCOMPARE(shown, QStringList{"'x1' ist kein gültiger Gleitkommawert"});
        QCOMPARE(m_dialog->focusWidget(), Find("DBED_CYLR"));
        QCOMPARE(Find<QLineEdit>("DBED_CYLR")->text(), QStringLiteral("x1"));
    }

    void signColouring_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("negative sphere") << "DBED_SPHL"
                                         << "-0,25" << true;
        QTest::newRow("positive") << "DBED_SPHL"
                                  << "0,25" << false;
        QTest::newRow("lone minus") << "DBED_HSAL"
                                    << "-" << false;
        QTest::newRow("half typed") << "DBED_PDR"
                                    << "1-" << false;
        QTest::newRow("axis keeps its colour") << "DBED_ACHSEL"
                                               << "-5" << false;
    }

    void signColouring()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, red);
        MessageBox::Recorder boxes;
        Show();
        Type(edit, text);
        const QColor colour = Find(edit)->palette().color(QPalette::Text);
        QCOMPARE(colour, red ? QColor(Qt::red) : Find("DBED_SPHR")->palette().color(QPalette::Text));
        QVERIFY(boxes.shown.isEmpty());
    }

    // The values of the customer's last order are offered; the left addition remembered replaces the
    // copy of the right one.
    void takeOverLastValues()
    {
        MessageBox::Recorder boxes;
        m_dialog->Start_NeuerAuftrag();
        Show();
        auto *button = Find<FlatButton>("BTN_GlaswerteUebernehmen");
        QVERIFY(button->isVisible());
        boxes.pushAnswer(true);
        Click("BTN_GlaswerteUebernehmen");
        QCOMPARE(ShownTexts(boxes).first().left(44),
                 QStringLiteral("Sollen die Glaswerte aus dem letzten Auftrag"));
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 12);
        QCOMPARE(m_shop->Daba.auftrag_querySPHR->AsFloat(), -2.25);
        QCOMPARE(m_shop->Daba.auftrag_queryADDR->AsFloat(), 2.25);
        QCOMPARE(m_shop->Daba.auftrag_queryADDL->AsFloat(), 2.0);
        QCOMPARE(m_shop->Daba.auftrag_queryNPDR->AsFloat(), 31.5);
        QVERIFY(m_shop->Daba.auftrag_querySPHL->IsNull());
        Click("BTN_AuftragSpeichern");
        QVERIFY(!button->isVisible());

        GoToCustomer(6);
        m_dialog->Start_NeuerAuftrag();
        Show();
        QVERIFY(!button->isVisible());
    }

    // A text the list does not offer joins the list and its file; the shared designation list
    // reaches both boxes.
    void selectionFieldsGrow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("new maker") << "DBCBX_Glashersteller"
                                   << "Zeiss" << QStringList{"Hoya", "Zeiss"};
        QTest::newRow("letter case only") << "DBCBX_Glashersteller"
                                          << "hoya" << QStringList{"Hoya"};
        QTest::newRow("trailing blank") << "DBCBX_Glashersteller"
                                        << "Hoya " << QStringList{"Hoya", "Hoya "};
        QTest::newRow("right designation") << "DBCBX_GlasBezeichR"
                                           << "Einstaerke" << QStringList{"Gleitsicht", "Einstaerke"};
        QTest::newRow("left designation") << "DBCBX_GlasBezeichL"
                                          << "Buero" << QStringList{"Gleitsicht", "Buero"};
    }

    void selectionFieldsGrow()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        UseList(&TMasterLists::GHerstellerListe, "GHERSTELLER.TXT", "Hoya\r\n");
        UseList(&TMasterLists::GBezeichnungListe, "GBEZEICHNUNG.TXT", "Gleitsicht\r\n");
        Show();
        Type(box, text);
        Leave();
        const bool maker = box == "DBCBX_Glashersteller";
        const QString file = maker ? "GHERSTELLER.TXT" : "GBEZEICHNUNG.TXT";
        QCOMPARE(TempHome::readFile(ListFile(file)), (list.join("\r\n") + "\r\n").toLatin1());
        const QStringList boxes = maker ? QStringList{"DBCBX_Glashersteller"}
                                        : QStringList{"DBCBX_GlasBezeichR", "DBCBX_GlasBezeichL"};
        for (const QString &name : boxes) {
            auto *combo = Find<TDBComboBox>(name);
            QCOMPARE(combo->count(), list.size());
            QCOMPARE(combo->itemText(combo->count() - 1), list.last());
        }
        if (box == "DBCBX_GlasBezeichR")
            QCOMPARE(m_shop->Daba.auftrag_queryGLASBEZEICHL->AsString(), text);
    }

    // The file cannot be written: the error is shown, the entry stays in the list in memory, the box
    // keeps its entries, and the order its text.
    void growthWriteFails()
    {
        MessageBox::Recorder boxes;
        UseList(&TMasterLists::GHerstellerListe, "GHERSTELLER.TXT", "Hoya\r\n");
        QFile::setPermissions(ListFile("GHERSTELLER.TXT"), QFile::ReadOwner);
        Show();
        {
            const OrdinaryUserAccess ordinaryUser;
            Type("DBCBX_Glashersteller", "Zeiss");
            Leave();
        }
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.contains("GHERSTELLER.TXT"));
        QCOMPARE(MasterLists().GHerstellerListe->items(), (QStringList{"Hoya", "Zeiss"}));
        QCOMPARE(Find<TDBComboBox>("DBCBX_Glashersteller")->count(), 1);
        QCOMPARE(m_shop->Daba.auftrag_queryGLASHERSTELLER->AsString(), QStringLiteral("Zeiss"));
    }

    // A coating longer than its column is stored cut when it is picked; the list and its file stay as
    // they were, also when the order is shown again and the box left once more.
    void pickedLongEntryIsNoNewEntry()
    {
        MessageBox::Recorder boxes;
        const QByteArray file("Hartschicht\r\nSuperentspiegelung Blau\r\n"); // 23 of 20 characters
        UseList(&TMasterLists::GVerguetungListe, "GVERGUETUNG.TXT", file);
        Show();
        auto *box = Find<TDBComboBox>("DBCBX_GlasVerguetungR");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        Leave();
        QCOMPARE(m_shop->Daba.auftrag_queryGLASVERGUETR->AsString(), QStringLiteral("Superentspiegelung B"));
        Find<TDBComboBox>("DBCBX_GlasVerguetungL")->setFocus();
        box->setFocus();
        Leave();
        QCOMPARE(TempHome::readFile(ListFile("GVERGUETUNG.TXT")), file);
        QCOMPARE(MasterLists().GVerguetungListe->items(),
                 (QStringList{"Hartschicht", "Superentspiegelung Blau"}));
        QCOMPARE(box->count(), 2);
        QVERIFY(boxes.shown.isEmpty());
    }

    // The QR window shows the passport text of the record, changed values included.
    void qrCodeOfTheRecord()
    {
        Show();
        Type("DBED_SPHR", "-1");
        Leave();
        QString shown;
        QTimer::singleShot(0, m_qr.get(), [&] {
            shown = m_qr->QRCode_Text;
            m_qr->close();
        });
        Click("BTN_QRCode");
        QCOMPARE(shown,
                 TBrillenpass::Make_BrillenpassText(m_shop->Daba.auftrag_query, m_shop->Daba.kunden_query,
                                                    AppEnvironment().Get_Lizenzcode()));
        QVERIFY(shown.contains(";-1,00;"));
    }
};

TARVIX_TEST_MAIN(TestDlgAuftragEdit)
#include "tst_dlg_auftragedit.moc"
