/*
 * Tests for the seven selection list editors. Each kEditors row gives one dialog's expected
 * caption, prompt, control names, placement INI file and section, and list file, and most slots
 * run once per row. Session writes a list file under company 1 of a temporary home, loads the
 * lists, and then builds the dialog. It drives the dialog by real mouse clicks and key clicks and
 * records every message box. Answers to questions are queued with pushAnswer. Tests check the
 * window, the master list in memory and the file bytes separately, because the editor keeps its
 * own copy until saved.
 */
#include "config/INIWindowsObject.h"
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "masterlists/Dlg_Brillenart.h"
#include "masterlists/Dlg_FassungHersteller.h"
#include "masterlists/Dlg_FassungLinie.h"
#include "masterlists/Dlg_FassungModell.h"
#include "masterlists/Dlg_GlasBezeichnung.h"
#include "masterlists/Dlg_GlasHersteller.h"
#include "masterlists/Dlg_GlasVerguetung.h"
#include "masterlists/MasterListEditRow.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace {

// One row per editor dialog: what it must look like and which files it reads and writes.
struct Editor {
    const char *tag;
    // Factory that returns a new dialog owned by the caller.
    TDlg_MasterListEdit *(*make)();
    // Compared by address with the dialog's own row. Session also uses its list member pointer and
    // its saveQuestion.
    const TMasterListEditRow *row;
    QString caption;
    QString prompt;
    // Suffix of the entry box "ED_" and the list "LBX_" object names.
    QString controlName;
    QString iniFile;
    // INI section that holds the dialog's xpos and ypos.
    QString section;
    QString listFile;
};

// Turns each dialog type into a plain function pointer that fits the make field.
template <typename Dialog> TDlg_MasterListEdit *make()
{
    return new Dialog;
}

const Editor kEditors[] = {
    {"Brillenart", make<TDlg_Brillenart>, &MasterListEditRows::Brillenart, "Brillenarten",
     "neue Brillenart eingeben:", "Brillenart", "MELVORIS_AUFTVERW.INI", "SettingsBrillenart",
     "BRILLENART.TXT"},
    {"GlasHersteller", make<TDlg_GlasHersteller>, &MasterListEditRows::GlasHersteller, "Glashersteller",
     "neuen Glashersteller eingeben:", "Hersteller", "MELVORIS_AUFTVERW.INI", "SettingsGlasHersteller",
     "GHERSTELLER.TXT"},
    {"GlasBezeichnung", make<TDlg_GlasBezeichnung>, &MasterListEditRows::GlasBezeichnung, "Glasbezeichnung",
     "neue Glasbezeichnung eingeben:", "Bezeichnung", "MELVORIS_AUFTVERW.INI", "SettingsGlasBezeichnung",
     "GBEZEICHNUNG.TXT"},
    {"GlasVerguetung", make<TDlg_GlasVerguetung>, &MasterListEditRows::GlasVerguetung, "Glasvergütung",
     "neue Glasvergütung eingeben:", "Verguetung", "MELVORIS_AUFTVERW.INI", "SettingsGlasVerguetung",
     "GVERGUETUNG.TXT"},
    {"FassungHersteller", make<TDlg_FassungHersteller>, &MasterListEditRows::FassungHersteller,
     "Hersteller von Brillenfassungen", "neuen Hersteller eingeben:", "Hersteller", "MELVORIS_ARTIVERW.INI",
     "SettingsFassungHersteller", "FHERSTELLER.TXT"},
    {"FassungLinie", make<TDlg_FassungLinie>, &MasterListEditRows::FassungLinie, "Brillenfassungen Linie",
     "neue Linie eingeben:", "Linie", "MELVORIS_ARTIVERW.INI", "SettingsFassungLinie", "FLINIE.TXT"},
    {"FassungModell", make<TDlg_FassungModell>, &MasterListEditRows::FassungModell, "Fassungsmodell",
     "neues Modell eingeben:", "Modell", "MELVORIS_ARTIVERW.INI", "SettingsFassungModell", "FMODELL.TXT"},
};

// A missing widget ends the whole run with its name, instead of handing a null pointer to the
// checks.
template <typename Widget> Widget *child(QWidget *dialog, const QString &name)
{
    auto *found = dialog->findChild<Widget *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // Empty when the widget has no accessible interface.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// One editor of company 1 over its list file, loaded as at start-up; message boxes are recorded.
class Session {
public:
    // The members are initialised before the body, so home exists for listPath. The file is
    // written before CreateMasterLists(1) so the lists load this content, and the dialog is made
    // after the lists exist.
    Session(int index, const QByteArray &content) : editor(kEditors[index])
    {
        TempHome::writeFile(listPath(), content);
        CreateMasterLists(1);
        dialog.reset(editor.make());
    }
    // The dialog is destroyed before the lists are freed; the temporary home and the recorder go
    // afterwards, through member destruction.
    ~Session()
    {
        dialog.reset();
        FreeMasterLists();
    }

    QString listPath() const { return home.userFolder() + "M1/" + editor.listFile; }
    QByteArray fileBytes() const { return TempHome::readFile(listPath()); }
    // Follows the row's pointer to member into the shared lists, which is the in-memory list and
    // not the dialog's copy.
    TMasterList &masterList() const { return *(MasterLists().*editor.row->list); }
    QListWidget *list() const { return FindWidget<QListWidget>(dialog.get(), "LBX_" + editor.controlName); }
    QLineEdit *entry() const { return FindWidget<QLineEdit>(dialog.get(), "ED_" + editor.controlName); }

    void show() const
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void click(const QString &button) const
    {
        QTest::mouseClick(FindWidget<QAbstractButton>(dialog.get(), button), Qt::LeftButton);
    }
    void takeOver(const QString &text) const
    {
        QTest::keyClicks(entry(), text);
        click("BTN_Uebernehmen");
    }
    void select(int row) const
    {
        QListWidget *box = list();
        // Clicks the centre of the item inside the viewport, as a user would, so the list's own
        // selection handling runs.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.append(list()->item(i)->text());
        return texts;
    }
    int selected() const
    {
        const QList<QListWidgetItem *> items = list()->selectedItems();
        // -1 means no row is selected.
        return items.isEmpty() ? -1 : list()->row(items.first());
    }
    // Closes by "Schliessen" and shows the editor again, with a fresh copy of the list.
    void reopen() const
    {
        click("BTN_Schliessen");
        QVERIFY(!dialog->isVisible());
        show();
    }
    // saveQuestion holds UTF-8 bytes.
    QString question() const { return QString::fromUtf8(editor.row->saveQuestion); }

    // A reference into the static kEditors array, so it outlives any Session.
    const Editor &editor;
    TempHome home;
    MessageBox::Recorder boxes;
    std::unique_ptr<TDlg_MasterListEdit> dialog;
};

} // namespace

class TestDlgMasterListEdit : public QObject {
    Q_OBJECT

private:
    // One data row per editor, named by its tag, carrying the array index.
    static void everyEditor()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kEditors)); ++i)
            QTest::newRow(kEditors[i].tag) << i;
    }

private Q_SLOTS:
    void editorFollowsItsRow_data() { everyEditor(); }

    void editorFollowsItsRow()
    {
        QFETCH(int, index);
        const Editor &editor = kEditors[index];
        TempHome home;
        const QString iniPath = home.userFolder() + "M1/" + editor.iniFile;
        // The section is written before the dialog is built, so the constructor must place the
        // window at 5,6.
        TempHome::writeFile(iniPath, "[" + editor.section.toLatin1() + "]\r\nxpos=5\r\nypos=6\r\n");
        auto dialog = std::unique_ptr<TDlg_MasterListEdit>(editor.make());
        QCOMPARE(dialog->pos(), QPoint(5, 6));
        QCOMPARE(&dialog->row(), editor.row);
        QCOMPARE(dialog->windowTitle(), editor.caption);
        auto *entry = child<QLineEdit>(dialog.get(), "ED_" + editor.controlName);
        auto *list = child<QListWidget>(dialog.get(), "LBX_" + editor.controlName);
        auto *prompt = child<QLabel>(dialog.get(), "LBL_Eingabe");
        QCOMPARE(prompt->text(), editor.prompt);
        QCOMPARE(prompt->buddy(), entry);
        QCOMPARE(accessibleName(entry), editor.prompt);
        QCOMPARE(accessibleName(list), editor.caption);

        // Destroying the dialog must write the moved position back: 31 and 47 replace 5 and 6.
        dialog->move(31, 47);
        dialog.reset();
        const IniFile ini(iniPath);
        QCOMPARE(ini.readInteger(editor.section, "xpos", -1), 31);
        QCOMPARE(ini.readInteger(editor.section, "ypos", -1), 47);
    }

    void formFollowsTheDesign()
    {
        TempHome home;
        TDlg_Brillenart dialog;
        QCOMPARE(dialog.size(), QSize(350, 331));
        // Equal minimum and maximum sizes mean the form cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto *entry = child<QLineEdit>(&dialog, "ED_Brillenart");
        auto *list = child<QListWidget>(&dialog, "LBX_Brillenart");
        auto *takeOver = child<QAbstractButton>(&dialog, "BTN_Uebernehmen");
        auto *up = child<QAbstractButton>(&dialog, "BTN_UP");
        auto *down = child<QAbstractButton>(&dialog, "BTN_DN");
        auto *remove = child<QAbstractButton>(&dialog, "BTN_Loeschen");
        QCOMPARE(entry->width(), 220);
        QCOMPARE(list->size(), QSize(220, 170));
        QVERIFY(list->geometry().top() > entry->geometry().bottom());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        QCOMPARE(takeOver->text(), QStringLiteral("Übernehmen"));
        QVERIFY(takeOver->x() > entry->geometry().right());
        QCOMPARE(takeOver->geometry().center().y(), entry->geometry().center().y());
        QCOMPARE(up->width(), up->height());
        QCOMPARE(down->size(), up->size());
        QVERIFY(up->x() > list->geometry().right());
        QVERIFY(down->y() > up->geometry().bottom());
        QCOMPARE(accessibleName(up), QStringLiteral("nach oben"));
        QCOMPARE(accessibleName(down), QStringLiteral("nach unten"));
        QCOMPARE(remove->text(), QStringLiteral("Löschen"));
        QVERIFY(remove->x() > list->geometry().right());
        QCOMPARE(remove->geometry().bottom(), list->geometry().bottom());

        auto *save = child<FlatButton>(&dialog, "BTN_Speichern");
        auto *close = child<FlatButton>(&dialog, "BTN_Schliessen");
        QCOMPARE(save->text(), QStringLiteral("Speichern"));
        QCOMPARE(save->geometry(), QRect(10, 10, 160, 40));
        QCOMPARE(close->text(), QStringLiteral("Schliessen"));
        QCOMPARE(close->geometry(), QRect(180, 10, 160, 40));

        // 35 characters are typed but only 30 remain, so the entry box takes at most 30.
        QTest::keyClicks(entry, QString(35, QLatin1Char('x')));
        QCOMPARE(entry->text(), QString(30, QLatin1Char('x')));
    }

    void closeClearsTheStatus()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TDlg_Brillenart dialog;
        dialog.show();
        // The placement status is 1 while the dialog is shown and back to 0 after "Schliessen";
        // closing without changes shows no box.
        QCOMPARE(dialog.placement()->Get_status(), 1);
        QTest::mouseClick(child<FlatButton>(&dialog, "BTN_Schliessen"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.placement()->Get_status(), 0);
        QVERIFY(boxes.shown.isEmpty());
    }

    // A text equal to an entry in any letter case is not taken over; a trailing blank makes another
    // entry. The entry box is emptied either way, and the list itself stays as it was.
    void takeOverInAnyLetterCase_data() { everyEditor(); }
    void takeOverInAnyLetterCase()
    {
        QFETCH(int, index);
        // This content is not valid UTF-8, and the byte 0xE4 must show as "ä".
        const Session s(index, "Gleitsicht\r\nH\xE4rtung\r\n");
        s.show();
        QCOMPARE(s.rows(), (QStringList{"Gleitsicht", "Härtung"}));
        // StartCount is the number of entries at showing, here 2.
        QCOMPARE(s.dialog->StartCount(), 2);
        // An empty text is not taken over either.
        for (const QString &text : QStringList{"gLEITSICHT", "HÄRTUNG", ""}) {
            s.takeOver(text);
            QCOMPARE(s.rows(), (QStringList{"Gleitsicht", "Härtung"}));
            QCOMPARE(s.entry()->text(), QString());
        }
        // "Gleitsicht " differs from "Gleitsicht" only by the blank, so it is appended as a third
        // row.
        s.takeOver("Gleitsicht ");
        QCOMPARE(s.rows(), (QStringList{"Gleitsicht", "Härtung", "Gleitsicht "}));
        QCOMPARE(s.entry()->text(), QString());
        // Taking over changes only the dialog's rows; the master list stays as loaded until a
        // save.
        QCOMPARE(s.masterList().items(), (QStringList{"Gleitsicht", "Härtung"}));
    }

    // The empty line of the file is an entry like any other: it is shown, selected, moved and deleted.
    // Nothing moves past the ends or without a selection; a moved entry stays selected.
    void movesAndDelete_data() { everyEditor(); }
    void movesAndDelete()
    {
        QFETCH(int, index);
        const Session s(index, "A\r\n\r\nC\r\n");
        s.show();
        QCOMPARE(s.rows(), (QStringList{"A", "", "C"}));
        // Up on the first row and down on the last row change nothing, and row 2 stays selected.
        s.select(0);
        s.click("BTN_UP");
        s.select(2);
        s.click("BTN_DN");
        QCOMPARE(s.selected(), 2);
        // With nothing selected, all three buttons leave the rows as they were.
        s.list()->clearSelection();
        for (const char *button : {"BTN_UP", "BTN_DN", "BTN_Loeschen"})
            s.click(button);
        QCOMPARE(s.rows(), (QStringList{"A", "", "C"}));

        // The empty entry at row 1 moves up to 0 and stays selected. Two downs take it to row 1
        // and then row 2: "", A, C becomes A, "", C and then A, C, "".
        s.select(1);
        s.click("BTN_UP");
        QCOMPARE(s.rows(), (QStringList{"", "A", "C"}));
        QCOMPARE(s.selected(), 0);
        s.click("BTN_DN");
        s.click("BTN_DN");
        QCOMPARE(s.rows(), (QStringList{"A", "C", ""}));
        QCOMPARE(s.selected(), 2);
        // Deleting removes the selected row and leaves no selection.
        s.click("BTN_Loeschen");
        QCOMPARE(s.rows(), (QStringList{"A", "C"}));
        QCOMPARE(s.selected(), -1);
        QVERIFY(s.boxes.shown.isEmpty());
    }

    // Unsaved changes are told by the number of entries alone: moves, or as many deletions as
    // entries taken over, are dropped without a question. Another number asks; No reads the list
    // from its file again, so that it equals the file.
    void countRule_data() { everyEditor(); }
    void countRule()
    {
        QFETCH(int, index);
        const Session s(index, "A\r\nB\r\nC\r\n");
        const QStringList file{"A", "B", "C"};
        s.show();
        // A move keeps the count at 3, equal to StartCount, so reopening asks nothing and the list
        // comes back from the file.
        s.select(0);
        s.click("BTN_DN");
        QCOMPARE(s.rows(), (QStringList{"B", "A", "C"}));
        s.reopen();
        QCOMPARE(s.rows(), file);

        // One deletion plus one take-over leaves 3 entries again, so this edit is also dropped
        // without a question.
        s.select(1);
        s.click("BTN_Loeschen");
        s.takeOver("D");
        QCOMPARE(s.rows(), (QStringList{"A", "C", "D"}));
        s.reopen();
        QCOMPARE(s.rows(), file);
        QVERIFY(s.boxes.shown.isEmpty());

        // Four entries against a StartCount of 3 make closing ask. With no answer queued the
        // editor does not save, and reloads from the file. The file is rewritten to "X" first, to
        // show that the reload reads the file.
        s.takeOver("E");
        TempHome::writeFile(s.listPath(), "X\r\n");
        s.reopen();
        QCOMPARE(ShownTexts(s.boxes), QStringList{s.question()});
        QCOMPARE(s.boxes.shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(s.masterList().items(), QStringList{"X"});
        QCOMPARE(s.rows(), QStringList{"X"});
    }

    // "Speichern" writes the list and resets the count, so that closing asks nothing; Yes to the
    // question on closing saves as well.
    void saveThenClose_data() { everyEditor(); }
    void saveThenClose()
    {
        QFETCH(int, index);
        Session s(index, "A\r\n\r\nB\r\n");
        s.show();
        s.takeOver("Neu");
        // Saving keeps the dialog open and sets StartCount to the new count of 4. Each entry, the
        // empty one included, is written followed by CR LF.
        s.click("BTN_Speichern");
        QVERIFY(s.dialog->isVisible());
        QCOMPARE(s.dialog->StartCount(), 4);
        QCOMPARE(s.fileBytes(), QByteArray("A\r\n\r\nB\r\nNeu\r\n"));
        s.reopen();
        QVERIFY(s.boxes.shown.isEmpty());
        QCOMPARE(s.rows(), (QStringList{"A", "", "B", "Neu"}));

        // Deleting the empty row gives 3 entries against 4, so closing asks. The queued Yes saves,
        // which updates both the file and the master list.
        s.select(1);
        s.click("BTN_Loeschen");
        s.boxes.pushAnswer(true);
        s.reopen();
        QCOMPARE(ShownTexts(s.boxes), QStringList{s.question()});
        QCOMPARE(s.fileBytes(), QByteArray("A\r\nB\r\nNeu\r\n"));
        QCOMPARE(s.masterList().items(), (QStringList{"A", "B", "Neu"}));
    }

    // A list file that cannot be written is reported; the list keeps what it held and the editor its
    // entries, as unsaved: Yes to the question on closing tries again and keeps the editor open when
    // that fails too. The file keeps its content. A file that could not be read at the start is never
    // overwritten.
    void writeFailureIsShown_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("unreadable");
        for (int i = 0; i < int(std::size(kEditors)); ++i)
            QTest::newRow(kEditors[i].tag) << i << false;
        QTest::newRow("unreadable at the start") << 0 << true;
    }
    void writeFailureIsShown()
    {
        QFETCH(int, index);
        QFETCH(bool, unreadable);
        const QByteArray content("A\r\n");
        Session s(index, content);
        // Read-only for the owner makes the file unwritable; write-only makes it unreadable.
        QFile::setPermissions(s.listPath(), unreadable ? QFile::WriteOwner : QFile::ReadOwner);
        const QStringList before = unreadable ? QStringList() : QStringList{"A"};
        const QStringList edited = before + QStringList{"Neu"};
        {
            const OrdinaryUserAccess ordinaryUser;
            // The lists are loaded again here, so this time the unreadable file fails to load and
            // the list starts empty.
            if (unreadable)
                CreateMasterLists(1);
            QCOMPARE(s.masterList().items(), before);
            s.show();
            s.takeOver("Neu");
            s.click("BTN_Speichern");
            QVERIFY(s.dialog->isVisible());
            QCOMPARE(s.boxes.shown.size(), 1);
            QCOMPARE(s.boxes.shown[0].icon, MessageBox::Icon::Error);
            QVERIFY2(s.boxes.shown[0].text.contains(s.editor.listFile), qPrintable(s.boxes.shown[0].text));
            QCOMPARE(s.rows(), edited);
            // After a failed save StartCount keeps the old count, so the new entry still counts as
            // unsaved.
            QCOMPARE(s.dialog->StartCount(), before.size());
            QCOMPARE(s.masterList().items(), before);

            s.boxes.pushAnswer(true);
            s.click("BTN_Schliessen");
            QVERIFY(s.dialog->isVisible());
            // Closing asks the question; the Yes then tries to save, fails and repeats the first
            // error, and the dialog stays open.
            QCOMPARE(ShownTexts(s.boxes).mid(1), (QStringList{s.question(), ShownTexts(s.boxes).first()}));
            QCOMPARE(s.rows(), edited);
            // No answer is queued this time, so the question is asked again and the dialog closes
            // without saving, giving four boxes in all.
            s.reopen();
        }
        QCOMPARE(s.boxes.shown.size(), 4);
        QCOMPARE(s.masterList().items(), before);
        QFile::setPermissions(s.listPath(), QFile::ReadOwner | QFile::WriteOwner);
        // Permissions are given back before reading, so the bytes can be compared. The file holds
        // "A" unchanged in both rows, including the one that could not be read at the start.
        QCOMPARE(s.fileBytes(), content);
    }

    // The order dialog fills its boxes when shown: a saved entry is offered from its next showing.
    void savedListReachesTheOrderDialog()
    {
        // Row 0 is the Brillenart editor, whose list feeds the order dialog's DBCBX_Brillenart
        // box.
        const Session s(0, "Lesebrille\r\n");
        const TTestDatabase db;
        TDaba daba;
        daba.Connect(db.Path());
        TDlg_AuftragEdit order;
        auto *box = FindWidget<TDBComboBox>(&order, "DBCBX_Brillenart");
        order.show();
        // On its first showing the box holds only the single entry from the file.
        QCOMPARE(box->count(), 1);
        order.close();

        s.show();
        s.takeOver("Sportbrille");
        s.click("BTN_Speichern");
        s.click("BTN_Schliessen");
        // The box is refilled on showing, so after the save the new entry appears as item 1.
        order.show();
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(1), QStringLiteral("Sportbrille"));
        order.close();
        QVERIFY(s.boxes.shown.isEmpty());
    }
};
TARVIX_TEST_MAIN(TestDlgMasterListEdit)
#include "tst_dlg_masterlistedit.moc"
