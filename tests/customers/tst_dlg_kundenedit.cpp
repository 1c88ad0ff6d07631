/*
 * Drives the customer edit dialog through its widgets against a seeded test shop, then checks what
 * it shows and what reaches KUNDENTAB and AUFTRAGTAB. Each test gets a fresh shop, a customer
 * number range and an order dialog that is created before the customer dialog and linked to it
 * through AuftragEdit. MessageBox::Recorder captures every box, and the answers queued with
 * pushAnswer decide questions such as saving on close or confirming a delete. Number allocation is
 * read from Nummernkreis() in memory and, through NumberRangeFile, from the range file in the
 * database folder. Several tests insert rows directly between New and Save to mimic another
 * workstation.
 */
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/Daba.h"
#include "data/TestShop.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Nummernkreis.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLineEdit.h"
#include "platform/dbcontrols/DBMemo.h"
#include "support/GridOnScreen.h"
#include "support/TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <climits>

namespace {

// Shown when an order action is tried, or New is pressed again, while the customer is unsaved.
const QString kZuerstKundendaten = QStringLiteral("Zuerst Kundendaten speichern!");
// Asked on close when there are unsaved changes; the Recorder's queued answer picks Yes or No.
const QString kFrageSpeichern = QStringLiteral("Sollen die Kundendaten gespeichert werden?");

// Two customers, the first with two orders.
const QStringList kSeed{
    "INSERT INTO KUNDENTAB (KNR, NAME, ORT) VALUES (5, 'Adler', 'Bonn')",
    "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (6, 'Zander')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART, AUFTRAGDATUM) VALUES (11, 5, 'Lesebrille', '2024-03-01')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART, AUFTRAGDATUM) VALUES (12, 5, 'Fernbrille', '2024-04-01')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART, AUFTRAGDATUM) VALUES (13, 5, 'Gleitsicht', '2024-05-01')",
};

// The edits in tab order with their labels and column lengths (0: a number).
struct EditRow {
    // Object name of the TDBLineEdit; its label has the same name with DBED_ replaced by LBL_.
    const char *control;
    const char *label;
    // Maximum number of characters the edit accepts; typing five more must still leave exactly
    // this many.
    int length;
};
// The index of each entry sets its expected y position, and the entry after it is the expected Tab
// target, so the order must match the tab order.
const EditRow kEdits[] = {
    {"DBED_Anrede", "Anrede", 10}, {"DBED_Titel", "Titel", 10},           {"DBED_Vorname", "Vorname", 20},
    {"DBED_Name", "Name", 30},     {"DBED_Strasse", "Strasse/Nr", 30},    {"DBED_PLZ", "PLZ", 10},
    {"DBED_Ort", "Ort", 30},       {"DBED_TelefonPrivat", "Telefon", 20}, {"DBED_Mobil", "Mobil", 20},
    {"DBED_Email", "E-Mail", 30},
};

} // namespace

class TestDlgKundenEdit : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the dialog goes first, then the order dialog it
    // points to through AuftragEdit, then the shop, the same order cleanup uses.
    std::unique_ptr<TTestShop> m_shop;
    std::unique_ptr<TDlg_AuftragEdit> m_orders;
    std::unique_ptr<TDlg_KundenEdit> m_dialog;

    // Builds the shop, sets the range counter, then creates the order dialog before the customer
    // dialog so AuftragEdit can be assigned before show. A failing QVERIFY here only returns from
    // Open, not from the calling test.
    void Open(const QStringList &seed, int counter)
    {
        m_shop = std::make_unique<TTestShop>(seed);
        Nummernkreis().Set_Kundennummer(counter);
        m_orders = std::make_unique<TDlg_AuftragEdit>();
        m_dialog = std::make_unique<TDlg_KundenEdit>();
        m_dialog->AuftragEdit = m_orders.get();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    // Looks a child of the dialog up by object name; the type defaults to QWidget for callers that
    // only need focus or focus policy.
    template <typename T = QWidget> T *Find(const QString &name) const
    {
        return FindWidget<T>(m_dialog.get(), name);
    }

    void Click(const QString &button) const { QTest::mouseClick(Find<FlatButton>(button), Qt::LeftButton); }

    // Presses End before typing, so the text is appended to the current value: Ort Bonn plus Bad
    // gives BonnBad.
    void Type(const QString &control, const QString &text) const
    {
        auto *edit = Find(control);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
    }

    // The argument is a table name with an optional WHERE clause, for example KUNDENTAB WHERE KNR
    // = 7, and the count is read through Db.Committed.
    int Count(const QString &where) const
    {
        return m_shop->Db.Committed("SELECT COUNT(*) FROM " + where).toInt();
    }

    // A fresh INI object reads the range file in the database folder, so the value shows what was
    // written to disk, not the in-memory counter.
    int NumberRangeFile() const
    {
        return TININummernkreisObject(m_shop->Db.Folder() + TAppEnvironment::Get_NummernkreisINIDateiname())
            .NummernkreisData.Kundennummer;
    }

private slots:
    // With customers 5 and 6 and counter 5, the next free customer number is 7, the value many
    // tests expect.
    void init() { Open(kSeed, 5); }

    // Several tests call this themselves before reopening with other data; calling reset on an
    // empty unique_ptr does nothing, so the framework's later call is harmless.
    void cleanup()
    {
        m_dialog.reset();
        m_orders.reset();
        m_shop.reset();
    }

    // One row per kEdits entry, named after its control and carrying its index.
    void editsFollowTheDesign_data()
    {
        QTest::addColumn<int>("row");
        for (int k = 0; k < int(std::size(kEdits)); ++k)
            QTest::newRow(kEdits[k].control) << k;
    }

    // Each edit sits in the column of edits under its label, takes no more characters than its
    // column holds, and the Tab key leads to the next field.
    void editsFollowTheDesign()
    {
        QFETCH(int, row);
        const EditRow &design = kEdits[row];
        auto *edit = Find<TDBLineEdit>(design.control);
        auto *label = Find<QLabel>(QString(design.control).replace("DBED_", "LBL_"));
        QCOMPARE(label->text(), QString(design.label));
        QCOMPARE(label->buddy(), edit);
        // Edits sit at x 110 with width 220, one every 26 pixels from y 60; Name at index 3 is
        // expected at y 138.
        QCOMPARE(edit->geometry(), QRect(110, 60 + 26 * row, 220, 22));
        QCOMPARE(edit->parentWidget()->objectName(), QStringLiteral("PAN_EditBackground"));

        edit->selectAll();
        // Type's End key clears the selection, so the x's are appended; with Name holding Adler,
        // 35 more x's must still leave 30 characters.
        Type(design.control, QString(design.length + 5, u'x'));
        QCOMPARE(edit->text().size(), design.length);

        QTest::keyClick(edit, Qt::Key_Tab);
        // The last entry has no successor in the list, so only the other edits check where Tab
        // leads.
        if (row + 1 < int(std::size(kEdits)))
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(kEdits[row + 1].control));
    }

    // The number, the remark and the grid are no tab stops; the remark holds 250 characters.
    void fixedControls()
    {
        auto *number = Find<TDBLineEdit>("DBED_Kundennummer");
        QVERIFY(!(number->focusPolicy() & Qt::TabFocus));
        QCOMPARE(number->text(), QStringLiteral("5"));
        QVERIFY(number->isReadOnly());
        // Checking read-only again after typing shows that the dataset entering Edit state does
        // not unlock the number.
        Type("DBED_Ort", "x");
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Edit);
        QVERIFY(number->isReadOnly());
        auto *remark = Find<TDBMemo>("DBME_Bemerkung");
        QVERIFY(!(remark->focusPolicy() & Qt::TabFocus));
        QCOMPARE(Find<QLabel>("LBL_Bemerkung")->buddy(), remark);
        remark->setFocus();
        QTest::keyClicks(remark, QString(260, u'b'));
        QCOMPARE(remark->toPlainText().size(), 250);
        QVERIFY(!(Find("DB_AuftragGrid")->focusPolicy() & Qt::TabFocus));
    }

    // The four bottom buttons sit at x 10, 180, 350 and 519, and the two order buttons sit on the
    // edit panel.
    void buttonsFollowTheDesign_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Neuer Kunde") << "BTN_NeuerKunde"
                                     << "Neuer Kunde"
                                     << "PAN_Bottom" << QRect(10, 10, 160, 40);
        QTest::newRow("Kunde speichern") << "BTN_KundeSpeichern"
                                         << "Kunde speichern"
                                         << "PAN_Bottom" << QRect(180, 10, 160, 40);
        QTest::newRow("Kunde löschen") << "BTN_KundeLoeschen"
                                       << "Kunde löschen"
                                       << "PAN_Bottom" << QRect(350, 10, 160, 40);
        QTest::newRow("Schliessen") << "BTN_Schliessen"
                                    << "Schliessen"
                                    << "PAN_Bottom" << QRect(519, 10, 160, 40);
        QTest::newRow("Auftrag bearb.") << "BTN_AuftragBearbeiten"
                                        << "Auftrag bearb."
                                        << "PAN_EditBackground" << QRect(346, 403, 150, 40);
        QTest::newRow("Neuer Auftrag") << "BTN_NeuerAuftrag"
                                       << "Neuer Auftrag"
                                       << "PAN_EditBackground" << QRect(507, 403, 150, 40);
    }

    // The buttons never take the focus, so a focused edit keeps its typed text.
    void buttonsFollowTheDesign()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, panel);
        QFETCH(QRect, geometry);
        auto *found = Find<FlatButton>(button);
        QCOMPARE(found->text(), caption);
        QCOMPARE(found->parentWidget()->objectName(), panel);
        QCOMPARE(found->geometry(), geometry);
        QVERIFY(found->isVisible());
        QCOMPARE(found->focusPolicy(), Qt::NoFocus);
    }

    // counter is the range value before the check and expected the value after it: 5 with
    // customers 5 and 6 gives 7, -2 with no customers gives 1, 0 with customer 1 gives 2, and 3 is
    // free and stays.
    void checkNextKundennummer_data()
    {
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("expected");
        QTest::newRow("past used numbers") << kSeed << 5 << 7;
        QTest::newRow("no customers, negative") << QStringList() << -2 << 1;
        QTest::newRow("zero, then past 1")
            << QStringList{"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'A')"} << 0 << 2;
        QTest::newRow("free already") << kSeed << 3 << 3;
    }

    void checkNextKundennummer()
    {
        QFETCH(QStringList, seed);
        QFETCH(int, counter);
        QFETCH(int, expected);
        // Rebuilds the fixture with this row's seed and counter in place of the ones init used.
        cleanup();
        Open(seed, counter);
        m_dialog->Check_NextKundennummer();
        QCOMPARE(Nummernkreis().Get_Kundennummer(), expected);
        // The check only moves the in-memory counter; it must not create the range file.
        QVERIFY(!QFile::exists(m_shop->Db.Folder() + TAppEnvironment::Get_NummernkreisINIDateiname()));
    }

    // The second press inserts nothing more; saving stores number 7 and the file then says 8.
    void newCustomerTwiceThenSave()
    {
        MessageBox::Recorder boxes;
        // Taken before the first click, so the count afterwards shows that the second press added
        // no further record.
        const int rows = m_shop->Daba.kunden_query.RecordCount();
        Click("BTN_NeuerKunde");
        QVERIFY(m_dialog->neuerkunde);
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Insert);
        // 7 is the first free number after counter 5, because 5 and 6 are taken.
        QCOMPARE(Find<TDBLineEdit>("DBED_Kundennummer")->text(), QStringLiteral("7"));
        QVERIFY(Find<TDBLineEdit>("DBED_Kundennummer")->isReadOnly());
        QCOMPARE(m_shop->Daba.kunden_queryAUFDATUM->AsDate(), QDate::currentDate());
        QCOMPARE(m_shop->Daba.kunden_queryPRIVAT->AsInteger(), 0);
        // While the customer is new the order data source is disabled and the grid shows no rows.
        QVERIFY(!m_shop->Daba.auftrag_datasource.Enabled());
        QCOMPARE(Find<TDBGrid>("DB_AuftragGrid")->model()->rowCount(), 0);

        Click("BTN_NeuerKunde");
        QCOMPARE(m_shop->Daba.kunden_query.RecordCount(), rows + 1);
        // The second press keeps the counter at 7 and shows kZuerstKundendaten, the only box in
        // this test.
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 7);

        Type("DBED_Name", "Neumann"); // still focused: the save takes the typed text over
        Click("BTN_KundeSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 7").toString(),
                 QStringLiteral("Neumann"));
        QVERIFY(!m_dialog->neuerkunde);
        QVERIFY(m_shop->Daba.auftrag_datasource.Enabled());
        // After the save the counter has moved past the stored number, both in memory and in the
        // file.
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 8);
        QCOMPARE(NumberRangeFile(), 8);
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstKundendaten});
    }

    // Without a name nothing is stored; closing with Yes then stores "Mustermann".
    void saveWithEmptyNameThenCloseYes()
    {
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        // A save without a name is refused, and the insertion stays open under number 7 with
        // nothing stored.
        Click("BTN_KundeSpeichern");
        QCOMPARE(ShownTexts(boxes), QStringList{"Zuerst Kundenname eingeben!"});
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 7);
        QCOMPARE(Count("KUNDENTAB WHERE KNR = 7"), 0);

        // Yes is queued for the close question, and the expected stored name is Mustermann instead
        // of an empty one.
        boxes.pushAnswer(true);
        Click("BTN_Schliessen");
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(boxes.shown.last().icon, MessageBox::Icon::Information);
        // Compared trimmed, so only the words of the question matter.
        QCOMPARE(boxes.shown.last().text.trimmed(), kFrageSpeichern);
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 7").toString(),
                 QStringLiteral("Mustermann"));
        QCOMPARE(NumberRangeFile(), 8);
    }

    // No leaves no row and no moved counter: the next new customer gets the same number.
    void closeNewCustomerNo()
    {
        // No answer is queued, and the expected outcome is that of No: no new row, Browse state
        // and two records.
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Verworfen");
        Click("BTN_Schliessen");
        QCOMPARE(ShownTexts(boxes), QStringList{kFrageSpeichern});
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!m_dialog->neuerkunde);
        QVERIFY(m_shop->Daba.auftrag_datasource.Enabled());
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Browse);
        QCOMPARE(Count("KUNDENTAB"), 2);
        QCOMPARE(m_shop->Daba.kunden_query.RecordCount(), 2);

        m_dialog->show();
        Click("BTN_NeuerKunde");
        QCOMPARE(m_shop->Daba.kunden_queryKNR->AsInteger(), 7);
    }

    // Yes stores Bonn with Bad appended, and No keeps Bonn.
    void closeEditedCustomer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Ja") << true << "BonnBad";
        QTest::newRow("Nein") << false << "Bonn";
    }

    void closeEditedCustomer()
    {
        QFETCH(bool, yes);
        QFETCH(QString, stored);
        MessageBox::Recorder boxes;
        boxes.pushAnswer(yes);
        Type("DBED_Ort", "Bad");
        Click("BTN_Schliessen");
        QCOMPARE(ShownTexts(boxes), QStringList{kFrageSpeichern});
        QCOMPARE(m_shop->Db.Committed("SELECT ORT FROM KUNDENTAB WHERE KNR = 5").toString(), stored);
        // With either answer the dataset returns to Browse and the edit shows the stored value.
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Browse);
        QCOMPARE(Find<TDBLineEdit>("DBED_Ort")->text(), stored);
    }

    // A name emptied in the box and still focused is not written over "Mustermann".
    void closeWithEmptiedNameYes()
    {
        MessageBox::Recorder boxes;
        boxes.pushAnswer(true);
        auto *name = Find<TDBLineEdit>("DBED_Name");
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        Click("BTN_Schliessen");
        QCOMPARE(ShownTexts(boxes), QStringList{kFrageSpeichern});
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 5").toString(),
                 QStringLiteral("Mustermann"));
        QVERIFY(!m_dialog->isVisible());
    }

    // customers is the number of rows left with KNR 5 after the answer.
    void deleteCustomer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("customers");
        QTest::newRow("Ja") << true << 0;
        QTest::newRow("Nein") << false << 1;
    }

    // The question warns; deleting removes the customer but none of the orders.
    void deleteCustomer()
    {
        QFETCH(bool, yes);
        QFETCH(int, customers);
        MessageBox::Recorder boxes;
        boxes.pushAnswer(yes);
        Click("BTN_KundeLoeschen");
        QCOMPARE(ShownTexts(boxes), QStringList{"Soll der Kunde wirklich gelöscht werden?"});
        QCOMPARE(boxes.shown.first().icon, MessageBox::Icon::Warning);
        QCOMPARE(Count("KUNDENTAB WHERE KNR = 5"), customers);
        // All three orders of customer 5 remain with either answer.
        QCOMPARE(Count("AUFTRAGTAB WHERE KNR = 5"), 3);
    }

    // Deleting a new customer only drops the insertion.
    void deleteNewCustomer()
    {
        MessageBox::Recorder boxes;
        boxes.pushAnswer(true);
        Click("BTN_NeuerKunde");
        Click("BTN_KundeLoeschen");
        QVERIFY(!m_dialog->neuerkunde);
        QVERIFY(m_shop->Daba.auftrag_datasource.Enabled());
        // Two records and two stored rows show that only the insertion was dropped and customer 5
        // is still there.
        QCOMPARE(m_shop->Daba.kunden_query.RecordCount(), 2);
        QCOMPARE(Count("KUNDENTAB"), 2);
    }

    // The same two buttons also feed orderButtonsShowTheOrderDialog.
    void orderButtonsWhileNewCustomer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Auftrag bearb.") << "BTN_AuftragBearbeiten";
        QTest::newRow("Neuer Auftrag") << "BTN_NeuerAuftrag";
    }

    void orderButtonsWhileNewCustomer()
    {
        QFETCH(QString, button);
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Click(button);
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstKundendaten});
        // After the refusal the order dialog must stay hidden.
        QVERIFY(!m_orders->isVisible());
    }

    void orderButtonsShowTheOrderDialog_data() { orderButtonsWhileNewCustomer_data(); }

    void orderButtonsShowTheOrderDialog()
    {
        QFETCH(QString, button);
        MessageBox::Recorder boxes;
        Click(button);
        // With a saved, unchanged customer the order buttons open the order dialog without any
        // message.
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(m_orders->isVisible());
    }

    // The click selects row 1, which is order 12 by ANR, and the double click on the same cell
    // opens the order dialog on that order.
    void doubleClickShowsTheOrderDialog()
    {
        auto *grid = Find<TDBGrid>("DB_AuftragGrid");
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(m_orders->isVisible());
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 12);
    }

    // An unsaved change to an existing customer also blocks a new order.
    void newOrderRefusedWhileEdited()
    {
        MessageBox::Recorder boxes;
        Type("DBED_Ort", "x");
        Click("BTN_NeuerAuftrag");
        QCOMPARE(ShownTexts(boxes), QStringList{kZuerstKundendaten});
        QVERIFY(!m_orders->isVisible());
    }

    void ordersGrid()
    {
        auto *grid = Find<TDBGrid>("DB_AuftragGrid");
        const QStringList titles{"AuftrNr", "Brillenart", "Datum"};
        // Expected pixel widths for AuftrNr, Brillenart and Datum, in that order.
        const int widths[] = {57, 147, 72};
        QCOMPARE(grid->model()->rowCount(), 3);
        // Another customer's orders keep the widths.
        m_shop->Daba.kunden_query.Next();
        QCOMPARE(grid->model()->rowCount(), 0);
        m_shop->Daba.kunden_query.First();
        QCOMPARE(grid->model()->rowCount(), 3);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
            QCOMPARE(grid->columnWidth(column), widths[column]);
        }
        // Whole rows are selected, and cells cannot be edited in place.
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // colours holds the expected centre pixel for rows 0 to 2: the current row is drawn in 716FC6,
    // and the others alternate between white and FCFCFC. With row 0 current, row 1 is FCFCFC and
    // row 2 white; with row 1 current, rows 0 and 2 are white.
    void gridPainting_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor selected(0x71, 0x6F, 0xC6), odd(Qt::white), even(0xFC, 0xFC, 0xFC);
        QTest::newRow("first current") << 0 << QList<QColor>{selected, even, odd};
        QTest::newRow("second current") << 1 << QList<QColor>{odd, selected, odd};
    }

    void gridPainting()
    {
        QFETCH(int, current);
        QFETCH(QList<QColor>, colours);
        auto *grid = Find<TDBGrid>("DB_AuftragGrid");
        m_shop->Daba.auftrag_query.SetRecNo(current);
        for (int row = 0; row < 3; ++row) {
            // Each row is painted into a black 8x8 image through the grid's DrawColumnCell for
            // column 0, so the centre pixel shows the fill chosen for that row.
            QImage cell(8, 8, QImage::Format_RGB32);
            cell.fill(Qt::black);
            QPainter painter(&cell);
            QStyleOptionViewItem option;
            option.rect = cell.rect();
            grid->DrawColumnCell()(&painter, option, row, *grid->ColumnField(0));
            painter.end();
            QCOMPARE(QColor(cell.pixel(4, 4)), colours[row]);
        }
    }

    // Clicks beside the orders and on them: only the order clicked last looks current.
    void oneOrderLooksCurrent()
    {
        const QColor current(0x71, 0x6F, 0xC6);
        auto *grid = Find<TDBGrid>("DB_AuftragGrid");
        // Clicks beside the rows alternate with clicks on rows 2 and 0; each time exactly one row
        // on screen may carry the current colour.
        ClickGridRow(grid, -1);
        ClickGridRow(grid, 2);
        QCOMPARE(RowsOnScreenIn(grid, current), QList<int>{2});
        ClickGridRow(grid, -1);
        ClickGridRow(grid, 0);
        QCOMPARE(RowsOnScreenIn(grid, current), QList<int>{0});
        // The last click on row 0 also makes order 11 the current order record.
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 11);
    }

    // Another workstation has stored customers under the pending number and the one after it: the
    // new customer takes the next free number, keeps its data and says which number it got.
    void numberTakenMeanwhile()
    {
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Spaeter");
        // The rows are stored directly after the dialog has picked 7, so the save finds 7 and 8
        // taken and uses 9; the range file then holds 10.
        m_shop->Db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (7, 'Anderer')",
                         "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (8, 'Dritter')"});
        Click("BTN_KundeSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 9").toString(),
                 QStringLiteral("Spaeter"));
        QCOMPARE(Count("KUNDENTAB"), 5);
        QCOMPARE(ShownTexts(boxes).size(), 1);
        QVERIFY(ShownTexts(boxes).first().contains("Kundennummer 9 "));
        QCOMPARE(Find<TDBLineEdit>("DBED_Kundennummer")->text(), QStringLiteral("9"));
        QCOMPARE(NumberRangeFile(), 10);
        QVERIFY(!m_dialog->neuerkunde);
    }

    // At another counter a customer got the pending number, an order, and was deleted again, all after
    // this counter's search: the save sees the order and takes the next free number.
    void numberWithOrdersMeanwhile()
    {
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Neu");
        // Customer 7 is deleted again, but order 30 still refers to 7, so the save treats 7 as
        // taken and stores under 8.
        m_shop->Db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (7, 'Fremd')",
                         "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (30, 7)",
                         "DELETE FROM KUNDENTAB WHERE KNR = 7"});
        Click("BTN_KundeSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 8").toString(),
                 QStringLiteral("Neu"));
        QCOMPARE(Count("KUNDENTAB WHERE KNR = 7"), 0);
        QCOMPARE(ShownTexts(boxes).size(), 1);
        QVERIFY(ShownTexts(boxes).first().contains("Kundennummer 8 "));
        QCOMPARE(NumberRangeFile(), 9);
    }

    // A deleted customer's orders stay under its number, and no new customer gets that number, also
    // when the range is set back to it.
    void deletedCustomersNumberStaysWithItsOrders()
    {
        MessageBox::Recorder boxes;
        boxes.pushAnswer(true);
        QCOMPARE(m_shop->Daba.kunden_queryKNR->AsInteger(), 5);
        Click("BTN_KundeLoeschen");
        QCOMPARE(Count("AUFTRAGTAB WHERE KNR = 5"), 3);
        // Setting the counter back to 5 still gives 7, because 5 has orders and 6 is a customer.
        Nummernkreis().Set_Kundennummer(5);
        Click("BTN_NeuerKunde");
        QCOMPARE(m_shop->Daba.kunden_queryKNR->AsInteger(), 7);
        Type("DBED_Name", "Neumann");
        Click("BTN_KundeSpeichern");
        QCOMPARE(ShownTexts(boxes), QStringList{"Soll der Kunde wirklich gelöscht werden?"});
        QCOMPARE(Count("KUNDENTAB WHERE KNR = 5"), 0);
        QCOMPARE(NumberRangeFile(), 8);
    }

    // A new shop's first customer: typing into the empty form starts a proper new customer, whose number
    // comes from the range, with today's admission date and the three flags at 0.
    void typingIntoEmptyFormStartsNewCustomer()
    {
        cleanup();
        // No customers and counter 0, so the first number is 1 and the range file then holds 2.
        Open({}, 0);
        MessageBox::Recorder boxes;
        Type("DBED_Name", "Erster");
        QVERIFY(m_dialog->neuerkunde);
        QVERIFY(!m_shop->Daba.auftrag_datasource.Enabled());
        QCOMPARE(Find<TDBLineEdit>("DBED_Kundennummer")->text(), QStringLiteral("1"));
        Click("BTN_KundeSpeichern");
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(Count("KUNDENTAB"), 1);
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM KUNDENTAB WHERE NAME = 'Erster'").toInt(), 1);
        QCOMPARE(m_shop->Db.Committed("SELECT AUFDATUM FROM KUNDENTAB").toDate(), QDate::currentDate());
        for (const char *flag : {"WERBUNGERLAUBT", "PRIVAT", "ZBEFREIT"}) {
            // Each flag must be stored as 0, not as NULL.
            const QVariant stored =
                m_shop->Db.Committed(QStringLiteral("SELECT %1 FROM KUNDENTAB").arg(flag));
            QVERIFY2(!stored.isNull() && stored.toInt() == 0, flag);
        }
        QVERIFY(!m_dialog->neuerkunde);
        QVERIFY(m_shop->Daba.auftrag_datasource.Enabled());
        QCOMPARE(NumberRangeFile(), 2);
    }

    // The customer is committed and only the number range file cannot be written: the message says
    // so with the customer's number, and the customer is no longer pending.
    void rangeFileFailsAfterSave()
    {
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Gespeichert");
        // The user data path is moved to a subfolder fehlt that the test never creates, and the
        // expected error names the range file.
        AppEnvironment().Set_UserDataPath(m_shop->Db.Folder() + "fehlt/");
        Click("BTN_KundeSpeichern");
        QCOMPARE(m_shop->Db.Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 7").toString(),
                 QStringLiteral("Gespeichert"));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, MessageBox::Icon::Error);
        const QString text = ShownTexts(boxes).first();
        QVERIFY2(text.startsWith("Der Kunde wurde unter der Kundennummer 7 gespeichert. Nur der Nummernkreis "
                                 "konnte nicht gespeichert werden:"),
                 qPrintable(text));
        QVERIFY(text.contains(TAppEnvironment::Get_NummernkreisINIDateiname()));
        QVERIFY(!m_dialog->neuerkunde);
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Browse);
        // The in-memory counter has still moved on to 8, although the file was not written.
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 8);
    }

    // The number after the pending one would be the largest: it is refused, nothing is stored under
    // it, and the new customer keeps its data.
    void largestNumberRefusedWhenTakenMeanwhile()
    {
        cleanup();
        // With counter INT_MAX - 1 the pending number is 2147483646; once another row takes it,
        // the next candidate would be INT_MAX, which is refused, and no row may appear at INT_MAX
        // or at a negative number.
        Open(kSeed, INT_MAX - 1);
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Letzter");
        m_shop->Db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2147483646, 'Anderer')"});
        Click("BTN_KundeSpeichern");
        QCOMPARE(ShownTexts(boxes),
                 QStringList{"Der Nummernkreis ist erschöpft: keine freie Nummer über 2147483646."});
        QCOMPARE(Count("KUNDENTAB WHERE KNR = 2147483647 OR KNR < 0"), 0);
        QVERIFY(m_dialog->neuerkunde);
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(Find<TDBLineEdit>("DBED_Name")->text(), QStringLiteral("Letzter"));
    }

    // Another counter saves the customer while this one types: a save of other fields keeps the other
    // counter's change; a field both changed is refused with its name, the dialog then shows the
    // stored value, and the next save stores this counter's other typing.
    void changeOfAnotherCounterIsKept()
    {
        MessageBox::Recorder boxes;
        Type("DBED_Ort", " Nord");
        Type("DBED_TelefonPrivat", "0228 1");
        // Only MOBIL changes in the database, a field this dialog did not touch, so the save
        // merges without a message and the edit then shows 0170 5.
        m_shop->Db.Seed({"UPDATE KUNDENTAB SET MOBIL = '0170 5' WHERE KNR = 5"});
        Click("BTN_KundeSpeichern");
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(Count("KUNDENTAB WHERE ORT = 'Bonn Nord' AND TELPRIVAT = '0228 1' AND MOBIL = '0170 5'"), 1);
        QCOMPARE(Find<TDBLineEdit>("DBED_Mobil")->text(), QStringLiteral("0170 5"));

        Type("DBED_Ort", "-Beuel");
        Type("DBED_TelefonPrivat", "2");
        // Now ORT changes there as well, while this dialog changed Ort and Telefon; the whole save
        // is refused with one error naming Ort and the typed value Bonn Nord-Beuel.
        m_shop->Db.Seed({"UPDATE KUNDENTAB SET ORT = 'Siegburg' WHERE KNR = 5"});
        Click("BTN_KundeSpeichern");
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, MessageBox::Icon::Error);
        const QString text = ShownTexts(boxes).first();
        QVERIFY2(text.startsWith("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                                 "Dort geändert: Ort (Ihre Eingabe: Bonn Nord-Beuel)."),
                 qPrintable(text));
        QCOMPARE(Count("KUNDENTAB WHERE ORT = 'Siegburg' AND TELPRIVAT = '0228 1'"), 1);
        QCOMPARE(Find<TDBLineEdit>("DBED_Ort")->text(), QStringLiteral("Siegburg"));
        // The telephone edit still holds 0228 12, while the database keeps 0228 1 from the first
        // save.
        QCOMPARE(Find<TDBLineEdit>("DBED_TelefonPrivat")->text(), QStringLiteral("0228 12"));
        QVERIFY(m_shop->Daba.kunden_query.Modified());
        Click("BTN_KundeSpeichern");
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(Count("KUNDENTAB WHERE ORT = 'Siegburg' AND TELPRIVAT = '0228 12' AND MOBIL = '0170 5'"), 1);
        QVERIFY(!m_shop->Daba.kunden_query.Modified());
    }

    // A refusal for another reason reaches the error box; the new customer keeps its number and data.
    void refusedPostKeepsTheNewCustomer()
    {
        MessageBox::Recorder boxes;
        Click("BTN_NeuerKunde");
        Type("DBED_Name", "Bleibt");
        // The too-long RES1 value makes the post fail after the number was chosen, so nothing is
        // stored and the counter stays at 7.
        m_shop->Daba.kunden_queryRES1->SetValue(QString(40, u'r')); // longer than the column
        Click("BTN_KundeSpeichern");
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().icon, MessageBox::Icon::Error);
        QVERIFY(m_dialog->neuerkunde);
        QCOMPARE(m_shop->Daba.kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(m_shop->Daba.kunden_queryKNR->AsInteger(), 7);
        QCOMPARE(Find<TDBLineEdit>("DBED_Name")->text(), QStringLiteral("Bleibt"));
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 7);
    }
};

TARVIX_TEST_MAIN(TestDlgKundenEdit)
#include "tst_dlg_kundenedit.moc"
