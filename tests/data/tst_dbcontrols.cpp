// The data-aware controls on the offscreen platform, bound to the data module's queries.
#include "BoundWindow.h"
#include "data/Daba.h"
#include "platform/AppError.h"
#include "platform/MessageBox.h"
#include "platform/dataset/Connection.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "platform/dbcontrols/DBDateEdit.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLineEdit.h"
#include "platform/dbcontrols/DBMemo.h"
#include "platform/dbcontrols/DatePopup.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <functional>

// Each test slot runs between init and cleanup, so every test starts from the same two customers
// and one order.
class DBControlsTest : public QObject, private TBoundWindow {
    Q_OBJECT

private:
    // Types as a user does: everything there is replaced.
    static void Type(QWidget *control, const QString &text)
    {
        // Select-all and Backspace empty the control through key events, so the control's own key
        // handling runs as it would for a user, including putting the dataset into edit state.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Backspace);
        QTest::keyClicks(control, text);
    }

private slots:
    void init()
    {
        // Customer 1 has a birth date and customer 2 has none. The single order belongs to
        // customer 1 and fills the numeric fields and the glasses type that later tests read back.
        Open({"INSERT INTO KUNDENTAB (KNR, NAME, GEBDATUM) VALUES (1, 'Weiß', '1970-05-01')",
              "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2, 'Zander')",
              "INSERT INTO AUFTRAGTAB (ANR, KNR, ADDR, NTHR, SPHR, BRILLENART) "
              "VALUES (1, 1, 1.5, 1.5, 0.25, 'Lesebrille')"});
    }

    // Paired with Open in init, so no test sees rows or state left by the one before.
    void cleanup() { Close(); }

    // The typed text stays in the control until the focus leaves. After the first key the dataset
    // is already in Edit and marked modified, yet NAME keeps the old value until the focus moves
    // to m_other.
    void focusOutWritesField()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        Show();
        name->setFocus();
        Type(name, "Schmitz");
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Edit);
        QVERIFY(m_daba->kunden_query.Modified());
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Weiß"));
        m_other->setFocus();
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QString("Schmitz"));
    }

    // Posting while the edit still has the focus must first take the control's pending text. The
    // test checks the committed row, and that the focus stayed in the edit.
    void postTakesTextStillTyped()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        Show();
        name->setFocus();
        Type(name, "Schmitz");
        m_daba->kunden_query.Post();
        m_daba->daba_connect.Commit();
        QVERIFY(name->hasFocus());
        QCOMPARE(m_db->Committed("SELECT NAME FROM KUNDENTAB WHERE KNR = 1").toString(), QString("Schmitz"));
    }

    // Typing into a row that another workstation holds: the box tells why, and the control shows
    // the field's value again instead of text that no edit will take.
    void typingIntoRowHeldElsewhereIsUndone()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        // Gives the query a lock wait, so the edit that the key press below starts ends with the
        // box instead of waiting on the second connection.
        m_daba->kunden_query.SetLockWait(1);
        TConnection other;
        // The update runs on a second connection and no commit follows, so customer 1 stays held
        // there. The lambda passed to Execute ignores each result.
        m_db->Attach(other);
        other.Execute("UPDATE KUNDENTAB SET NAME = 'Andere' WHERE KNR = 1",
                      [](const QString &) { return QVariant(); });
        Show();
        name->setFocus();
        // Boxes shown from here on are recorded in boxes.shown, which the checks below read.
        MessageBox::Recorder boxes;
        QTest::keyClicks(name, "x");
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 QString("Der Datensatz wird an einem anderen Arbeitsplatz bearbeitet."));
        // The control is reset to the stored value, and the dataset stays in Browse and
        // unmodified, so the refused key left no pending edit.
        QCOMPARE(name->text(), QString("Weiß"));
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Browse);
        QVERIFY(!m_daba->kunden_query.Modified());
    }

    // Each row names a numeric order field and the text that its display format gives for the
    // value inserted in init, with a decimal comma: 1.5 shows as "1,50" or "1,5", and 0.25 as
    // "0,25".
    void numberShowsFormatAndRefusesText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("addition") << "ADDR"
                                  << "1,50";
        QTest::newRow("height") << "NTHR"
                                << "1,5";
        QTest::newRow("sphere") << "SPHR"
                                << "0,25";
    }

    void numberShowsFormatAndRefusesText()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        auto *edit = Add<TDBLineEdit>(m_daba->auftrag_datasource, field);
        QCOMPARE(edit->text(), shown);
        // UpdateRecord is called directly to write the control's text into the field. For "abc" it
        // throws ConvertError, the field keeps its formatted value, and the control keeps the
        // refused text for the user to correct.
        Type(edit, "abc");
        try {
            edit->DataLink().UpdateRecord();
            QFAIL("a text that is no number was taken");
        } catch (const ConvertError &error) {
            QCOMPARE(error.text(), QString("'abc' ist kein gültiger Gleitkommawert"));
        }
        QCOMPARE(edit->Field()->Text(), shown);
        QCOMPARE(edit->text(), QString("abc"));
        // A German decimal text is taken: "2,5" is stored as 2.5.
        Type(edit, "2,5");
        edit->DataLink().UpdateRecord();
        QCOMPARE(edit->Field()->AsFloat(), 2.5);
    }

    // Limits come from the columns. NAME and BRILLENART take 30 characters and BEMERKUNG takes
    // 250.
    void editsTakeNoMoreThanColumnHolds()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        auto *remark = Add<TDBMemo>(m_daba->kunden_datasource, "BEMERKUNG");
        auto *type = Add<TDBComboBox>(m_daba->auftrag_datasource, "BRILLENART");
        // Of 35 typed characters, 30 remain.
        Type(name, QString(35, 'x'));
        QCOMPARE(name->text().size(), 30);
        // After 200 characters are inserted, only 50 of the 60 inserted at the start still fit the
        // 250. The extra new text is dropped, and the existing text stays whole.
        remark->insertPlainText(QString(200, 'a'));
        remark->moveCursor(QTextCursor::Start);
        remark->insertPlainText(QString(60, 'b'));
        QCOMPARE(remark->toPlainText(), QString(50, 'b') + QString(200, 'a'));
        // The combo box is checked through its line edit, where the typing happens, and it is cut
        // to 30 like NAME.
        Type(type->lineEdit(), QString(35, 'y'));
        QCOMPARE(type->currentText(), QString(30, 'y'));
    }

    // A column holds characters, so an emoji (two UTF-16 units) counts once: a stored text of the
    // full length shows whole, and typing or pasting keeps to the length without splitting one.
    void lengthCountsCharacters_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("length");
        QTest::newRow("line edit") << "edit"
                                   << "NAME" << 30;
        QTest::newRow("memo") << "memo"
                              << "BEMERKUNG" << 250;
        QTest::newRow("combo box") << "combo"
                                   << "BRILLENART" << 30;
    }

    // Each row runs the same checks on one control, with its column's length in characters.
    void lengthCountsCharacters()
    {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(int, length);
        // The character lies outside the BMP, so it takes two UTF-16 units in a QString. fromUcs4
        // with length 1 builds it from one code point.
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        // BRILLENART is an order column. The other two fields belong to customers.
        TDataSource &source = field == "BRILLENART" ? m_daba->auftrag_datasource : m_daba->kunden_datasource;
        // The three functions hide how each control reads, replaces and appends text, so the
        // checks below are written once for all three controls.
        std::function<QString()> text;
        std::function<void(const QString &)> replace;
        std::function<void(const QString &)> append;
        if (control == "memo") {
            auto *memo = Add<TDBMemo>(source, field);
            text = [memo] { return memo->toPlainText(); };
            replace = [memo](const QString &typed) {
                memo->selectAll();
                memo->insertPlainText(typed);
            };
            append = [memo](const QString &typed) {
                memo->moveCursor(QTextCursor::End);
                memo->insertPlainText(typed);
            };
        } else {
            auto *edit = control == "edit" ? Add<TDBLineEdit>(source, field)
                                           : Add<TDBComboBox>(source, field)->lineEdit();
            text = [edit] { return edit->text(); };
            replace = [edit](const QString &typed) {
                edit->selectAll();
                edit->insert(typed);
            };
            append = [edit](const QString &typed) {
                // end(false) moves the cursor to the end without selecting, so the insert appends.
                edit->end(false);
                edit->insert(typed);
            };
        }
        TDataset &query = *source.DataSet();
        query.Edit();
        // Setting the field in Edit state shows the value in the control at once. A text of
        // exactly the column's length must show whole, although it has twice as many UTF-16 units.
        query.FieldByName(field).SetValue(emoji.repeated(length));
        QCOMPARE(text(), emoji.repeated(length));
        // Appending to a full control changes nothing.
        append("x");
        QCOMPARE(text(), emoji.repeated(length));
        // Of length + 3 characters put in at once, only length remain.
        replace(emoji.repeated(length + 3));
        QCOMPARE(text(), emoji.repeated(length));
        // Worked for length 30: "ab" plus one emoji is 3 characters, so of the 30 appended emoji
        // only 27 fit. The result is "ab" followed by 28 emoji, which is 30 characters, with no
        // emoji split.
        replace(QString("ab") + emoji);
        append(emoji.repeated(length));
        QCOMPARE(text(), QString("ab") + emoji.repeated(length - 2));
    }

    // A remark is stored with CR LF between its lines, as the Windows version stores and expects it,
    // and one stored with LF alone reads the same. A line break takes two of the column's characters.
    void memoStoresLinesWithCrLf_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("CR LF") << "Zeile 1\r\nZeile 2";
        QTest::newRow("LF") << "Zeile 1\nZeile 2";
    }

    void memoStoresLinesWithCrLf()
    {
        QFETCH(QString, stored);
        auto *memo = Add<TDBMemo>(m_daba->kunden_datasource, "BEMERKUNG");
        m_daba->kunden_query.Edit();
        m_daba->kunden_queryBEMERKUNG->SetValue(stored);
        // Both stored forms read as two lines, because the memo shows no CR.
        QCOMPARE(memo->toPlainText(), QString("Zeile 1\nZeile 2"));
        QCOMPARE(memo->document()->blockCount(), 2);
        Show();
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        // A line added with Return is stored with CR LF again, so the committed text has CR LF
        // between all three lines.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "Zeile 3");
        m_other->setFocus();
        m_daba->kunden_query.Post();
        m_daba->daba_connect.Commit();
        QCOMPARE(m_db->Committed("SELECT BEMERKUNG FROM KUNDENTAB WHERE KNR = 1").toString(),
                 QString("Zeile 1\r\nZeile 2\r\nZeile 3"));

        memo->selectAll();
        memo->insertPlainText(QString("x\n").repeated(100));
        // Each line break counts as two of the 250 characters. 83 lines of "x\n" take 83 × 3 =
        // 249, the next "x" makes 250, and the rest of the 100 lines is dropped.
        QCOMPARE(memo->toPlainText(), QString("x\n").repeated(83) + "x");
    }

    // Disabling a source empties its bound controls and stops edits: the line edit becomes
    // read-only, the combo box is disabled and the grid shows no rows. Enabling the customers
    // again shows the stored name and makes it editable.
    void disabledSourceShowsNothing()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        auto *type = Add<TDBComboBox>(m_daba->auftrag_datasource, "BRILLENART");
        auto *orders = new TDBGrid(m_window.get());
        orders->SetDataSource(&m_daba->auftrag_datasource);
        QCOMPARE(type->currentText(), QString("Lesebrille"));
        QCOMPARE(orders->model()->rowCount(), 1);
        m_daba->auftrag_datasource.SetEnabled(false);
        m_daba->kunden_datasource.SetEnabled(false);
        QVERIFY(name->text().isEmpty());
        QVERIFY(name->isReadOnly());
        QVERIFY(type->currentText().isEmpty());
        QVERIFY(!type->isEnabled());
        QCOMPARE(orders->model()->rowCount(), 0);
        m_daba->kunden_datasource.SetEnabled(true);
        QCOMPARE(name->text(), QString("Weiß"));
        QVERIFY(!name->isReadOnly());
    }

    // Only a text that matches no list entry is reported. A match in other letter case is stored
    // in the entry's own spelling, a trailing space makes a text no match, and an empty text is
    // not reported.
    void comboReportsTextNotInList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("reported");
        QTest::newRow("new text") << "Sportbrille"
                                  << "Sportbrille" << true;
        QTest::newRow("entry in other letter case") << "GLEITSICHTBRILLE"
                                                    << "Gleitsichtbrille" << false;
        QTest::newRow("trailing space") << "Lesebrille "
                                        << "Lesebrille " << true;
        QTest::newRow("empty") << ""
                               << "" << false;
    }

    void comboReportsTextNotInList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, reported);
        auto *type = Add<TDBComboBox>(m_daba->auftrag_datasource, "BRILLENART");
        type->SetItems({"Lesebrille", "Gleitsichtbrille"});
        QString fieldAtEvent;
        // Records the field at the moment the signal fires, to show that the typed text is already
        // stored when notInList is emitted.
        connect(type, &TDBComboBox::notInList, this, [&] { fieldAtEvent = type->Field()->AsString(); });
        QSignalSpy notInList(type, &TDBComboBox::notInList);
        Show();
        type->setFocus();
        Type(type->lineEdit(), typed);
        // Leaving the combo box is what writes and checks the text.
        m_other->setFocus();
        QCOMPARE(notInList.count(), reported ? 1 : 0);
        QCOMPARE(m_daba->auftrag_queryBRILLENART->AsString(), stored);
        if (reported)
            QCOMPARE(fieldAtEvent, stored);
    }

    // A list entry longer than the column is stored cut when it is picked; picked, or shown again
    // later, the cut text is that entry and no new text.
    void comboTakesLongEntryCut()
    {
        const QString lang = QString("Superentspiegelung mit Hartschicht"); // 34 of 30 characters
        auto *type = Add<TDBComboBox>(m_daba->auftrag_datasource, "BRILLENART");
        type->SetItems({"Lesebrille", lang});
        QSignalSpy notInList(type, &TDBComboBox::notInList);
        Show();
        type->setFocus();
        // Down moves from the stored "Lesebrille" to the next entry, the long one.
        QTest::keyClick(type, Qt::Key_Down);
        m_other->setFocus();
        QCOMPARE(m_daba->auftrag_queryBRILLENART->AsString(), lang.left(30));
        // Entering and leaving again must not report the cut text, the first 30 characters of the
        // entry, as not in the list.
        type->setFocus();
        m_other->setFocus();
        QCOMPARE(notInList.count(), 0);
    }

    void dateEditTakesTypedAndPickedDays()
    {
        auto *born = Add<TDBDateEdit>(m_daba->kunden_datasource, "GEBDATUM");
        QCOMPARE(born->text(), QString("01.05.1970"));
        // The day is typed as digits without dots and is taken. "010245" has a two-digit year and
        // is refused with ConvertError, and the field keeps 1975-03-03.
        Type(born, "03031975");
        born->DataLink().UpdateRecord();
        QCOMPARE(m_daba->kunden_queryGEBDATUM->AsDate(), QDate(1975, 3, 3));
        Type(born, "010245");
        QVERIFY_THROWS_EXCEPTION(ConvertError, born->DataLink().UpdateRecord());
        QCOMPARE(m_daba->kunden_queryGEBDATUM->AsDate(), QDate(1975, 3, 3));
        // Finds a popup button by its caption, or returns nullptr if none matches.
        const auto button = [&](const QString &text) {
            for (QPushButton *candidate : born->Popup()->findChildren<QPushButton *>()) {
                if (candidate->text() == text)
                    return candidate;
            }
            return static_cast<QPushButton *>(nullptr);
        };
        born->ShowPopup();
        // "Löschen" sets the field to NULL, and "Heute" sets it to the current date.
        QTest::mouseClick(button("Löschen"), Qt::LeftButton);
        QVERIFY(m_daba->kunden_queryGEBDATUM->IsNull());
        born->ShowPopup();
        QTest::mouseClick(button("Heute"), Qt::LeftButton);
        QCOMPARE(m_daba->kunden_queryGEBDATUM->AsDate(), QDate::currentDate());
    }

    void gridFollowsAndMovesCurrentRow()
    {
        auto *grid = new TDBGrid(m_window.get());
        m_window->layout()->addWidget(grid);
        grid->SetDataSource(&m_daba->kunden_datasource);
        // NAME has an empty title, so its header comes from the field and shows "Name". KNR is
        // titled "Nr.".
        grid->SetColumns({{"NAME", {}}, {"KNR", "Nr."}});
        int painted = 0;
        grid->SetDrawColumnCell(
            [&](QPainter *, QStyleOptionViewItem &, int, const TDataField &) { ++painted; });
        QList<TDataField *> titles;
        connect(grid, &TDBGrid::titleClicked, this, [&](int, TDataField *field) { titles.append(field); });
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("Name"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("Nr."));
        // The current grid row and the dataset record follow each other both ways. Row 1 selects
        // customer 2, and First brings the grid back to row 0.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                                QItemSelectionModel::ClearAndSelect);
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 2);
        m_daba->kunden_query.First();
        QCOMPARE(grid->currentIndex().row(), 0);
        // A column width set by hand must survive the insert and cancel, which add a row and
        // remove it again.
        grid->setColumnWidth(0, 177);
        m_daba->kunden_query.Insert();
        QCOMPARE(grid->model()->rowCount(), 3);
        m_daba->kunden_query.Cancel();
        QCOMPARE(grid->columnWidth(0), 177);
        // Emitting the header's sectionClicked reaches titleClicked with the field of column 1,
        // which is KNR.
        emit grid->horizontalHeader()->sectionClicked(1);
        QCOMPARE(titles, QList<TDataField *>{m_daba->kunden_queryKNR});
        Show();
        // grab renders the grid, which must call the cell draw callback at least once.
        grid->grab();
        QVERIFY(painted > 0);
    }
};

TARVIX_TEST_MAIN(DBControlsTest)
#include "tst_dbcontrols.moc"
