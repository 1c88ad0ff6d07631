// The customer list over a seeded database, with the real customer dialog behind it.
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_Kundenliste.h"
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBGrid.h"
#include "support/GridOnScreen.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QTest>
#include <memory>

namespace {

// The text of every refusal these tests expect, whether the list blocks a move, a second new
// customer or a new order. Each check trims the shown text first, so surrounding whitespace or
// line breaks in the real message do not matter.
const QString kZuerstKundendaten = QStringLiteral("Zuerst Kundendaten speichern!");
// The current row's expected background, the same value the "selected" case of cellBackgrounds
// uses. oneRowLooksCurrent searches the grid on screen for it.
const QColor kCurrentRow(0x71, 0x6F, 0xC6);

// In the order by surname and first name: Meier, meyer, Müller, Schulz (no first name), Weber.
const QStringList kSeed{
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1001, 'Meier', 'Anna', 'Dresden')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1002, 'meyer', 'Bernd', 'Aachen')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1003, 'Müller', 'Carl', 'Köln')",
    "INSERT INTO KUNDENTAB (KNR, NAME, ORT) VALUES (1004, 'Schulz', 'Berlin')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1005, 'Weber', 'anton', 'Erfurt')",
};

// Records for each title the header draws whether it comes out bold: marked as selected, which the
// style draws bold, or drawn in a bold font.
class TitleRecorder : public QProxyStyle {
public:
    // Every draw call is passed on unchanged, so the header looks as usual. Only header labels are
    // recorded, keyed by their title text.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // A title counts as bold if its option is marked State_On or the painter's font is already
        // bold. This covers both ways a header can show the sorted column.
        if (const auto *title = qstyleoption_cast<const QStyleOptionHeader *>(option);
            title && element == CE_HeaderLabel)
            bold[title->text] = title->state.testFlag(State_On) || painter->font().bold();
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // This is mutable because drawControl is const. Being a QMap, it is ordered by title, so the
    // lists read from it come out alphabetically, and a title drawn twice keeps only its last
    // state.
    mutable QMap<QString, bool> bold;
};

} // namespace

// Each test gets a fresh temporary home, a seeded database, a connected data module and the three
// dialogs wired together. The list is shown, so clicks, keys and grabs act on real widgets.
class TestDlgKundenliste : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The home comes first. The size setting lives under its user folder in "M1/", so that
        // folder must exist before the list writes its file there.
        m_home = std::make_unique<TempHome>();
        QVERIFY(QDir().mkpath(m_home->userFolder() + "M1"));
        // The order-number range is reset before anything can draw a number.
        // pendingNewOrderStoredOnce expects the first new order to get number 1.
        ResetNummernkreis();
        m_db = std::make_unique<TTestDatabase>();
        m_db->Seed(kSeed);
        m_daba = std::make_unique<TDaba>();
        // The data module reads the seeded file. Its kunden_query is the cursor behind the grid,
        // and the tests move and check it directly.
        m_daba->Connect(m_db->Path());
        m_orders = std::make_unique<TDlg_AuftragEdit>();
        m_kundenEdit = std::make_unique<TDlg_KundenEdit>();
        // The customer dialog and the list only hold raw pointers to the next dialog. That is why
        // cleanup destroys them in the reverse order.
        m_kundenEdit->AuftragEdit = m_orders.get();
        m_dialog = std::make_unique<TDlg_Kundenliste>();
        m_dialog->KundenEdit = m_kundenEdit.get();
        // The list asks through this callback whether the customer dialog has a new customer
        // pending. Every refusal in pendingNewCustomerStaysCurrent rests on this flag.
        m_dialog->SetNeuerKundeOffen([this] { return m_kundenEdit->neuerkunde; });
        m_dialog->show();
        // Waiting for exposure makes geometry, grabs and mouse positions valid before the test
        // body runs.
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    void cleanup()
    {
        // The dialogs are destroyed first, list before customer dialog before order dialog, so
        // none outlives an object it points to. Only then are the database connection, the
        // database and the home removed.
        m_dialog.reset();
        m_kundenEdit.reset();
        m_orders.reset();
        m_daba.reset();
        m_db.reset();
        m_home.reset();
    }

    // The rows give the grid's columns in order: field name and title, with the column index
    // counted from the row's position.
    void columnsFollowTheDesign_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        // Only two strings are given per row, so the third slot stays null and is never read. The
        // titles are UTF-8, which is why "Straße" goes through fromUtf8.
        const char *rows[][3] = {
            {"KNR", "Kundennr"},      {"ANREDE", "Anrede"},  {"TITEL", "Titel"},  {"VORNAME", "Vorname"},
            {"NAME", "Name"},         {"STRASSE", "Straße"}, {"PLZ", "PLZ"},      {"ORT", "Ort"},
            {"TELPRIVAT", "Telefon"}, {"MOBIL", "Mobil"},    {"EMAIL", "E-Mail"},
        };
        int column = 0;
        for (const auto &row : rows) {
            // Each data row is named after its field, so a failure names the column. For example,
            // the row "NAME" checks column 4 and the title "Name".
            QTest::newRow(row[0]) << column << row[0] << QString::fromUtf8(row[1]);
            ++column;
        }
    }

    // Eleven columns in their order, each with its title, read-only with whole-row selection.
    void columnsFollowTheDesign()
    {
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QString, title);
        TDBGrid *grid = Grid();
        QCOMPARE(grid->model()->columnCount(), 11);
        QCOMPARE(grid->ColumnField(column)->FieldName(), field);
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), title);
        // A minimum of 40 pixels only checks that no column was left collapsed; the exact widths
        // are not compared.
        QVERIFY(grid->columnWidth(column) >= 40);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(grid->horizontalHeader()->sectionsClickable());
    }

    // The caption, the design size with a fresh file, the search bar and the bottom buttons.
    void formFollowsTheDesign()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Kundenliste"));
        // The offscreen screen may be narrower than the design; the window then fits the screen.
        QCOMPARE(m_dialog->size(), QSize(860, 561).boundedTo(m_dialog->screen()->availableGeometry().size()));
        for (const char *box : {"SB_Name", "SB_Vorname"}) {
            QCOMPARE(Find<QLineEdit>(box)->width(), 230);
            // Each search box carries an action named after it plus "_Suchen".
            // eachTriggerRunsTheCombinedSearch triggers these actions.
            QVERIFY(Find<QAction>(QString::fromLatin1(box) + "_Suchen"));
        }
        QCOMPARE(Find<QLabel>("LBL_Name")->buddy(), Find<QLineEdit>("SB_Name"));
        QCOMPARE(Find<QLabel>("LBL_Vorname")->buddy(), Find<QLineEdit>("SB_Vorname"));
        QCOMPARE(Find<QWidget>("PAN_Suche")->height(), 40);
        QVERIFY(Find<QWidget>("AI_ActInd")->isHidden());
        const std::pair<const char *, QString> buttons[] = {
            {"BTN_NeuerKunde", "Neuer Kunde"},      {"BTN_KundeBearbeiten", "Kunde bearbeiten"},
            {"BTN_KundeLoeschen", "Kunde löschen"}, {"BTN_NeuerAuftrag", "Neuer Auftrag"},
            {"BTN_Schliessen", "Schliessen"},
        };
        // Starting at -1 lets the first button sit at x 0. Each further button must start strictly
        // to the right of the one before, which proves the listed left-to-right order.
        int left = -1;
        for (const auto &[name, caption] : buttons) {
            FlatButton *button = Find<FlatButton>(name);
            QCOMPARE(button->text(), caption);
            // With NoFocus the buttons never take focus from the search boxes or the grid, so
            // Return and arrow keys keep going where the user typed.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->x() > left);
            left = button->x();
        }
        // The grid follows the window's size.
        const int gridWidth = Grid()->width();
        const int windowWidth = m_dialog->width();
        m_dialog->resize(windowWidth + 100, 500);
        // QTRY_COMPARE polls because the layout resizes the grid after the resize event, not
        // within the call.
        QTRY_COMPARE(Grid()->width(), gridWidth + 100);
    }

    // The size is remembered in the list's section; 0 leaves the design size.
    void sizeIsKept()
    {
        // Closing the list is what stores the size. The list is then destroyed and built again so
        // the new one reads the stored values.
        m_dialog->resize(900, 600);
        m_dialog->close();
        m_dialog.reset();
        const QString file = m_home->userFolder() + "M1/" + TAppEnvironment::Get_KundenINIDateiname();
        {
            const IniFile ini(file);
            // -1 as the default tells a missing key apart from a stored size.
            QCOMPARE(ini.readInteger("SettingsKundenList", "width", -1), 900);
            QCOMPARE(ini.readInteger("SettingsKundenList", "height", -1), 600);
        }
        m_dialog = std::make_unique<TDlg_Kundenliste>();
        // The new list is not shown; the stored size is already applied when it is built.
        QCOMPARE(m_dialog->size(), QSize(900, 600));
    }

    // However small it is made, the window keeps its search bar and its bottom bar whole: the labels
    // and boxes of the search bar side by side, each label with room for its text, each bottom button
    // inside the window; the grid keeps its title row and one row. A stored smaller size is grown.
    void minimumKeepsBarsWhole()
    {
        // Pass 0 shrinks a shown window to 300 by 150. Pass 1 writes that size into the settings
        // and opens a new list, so both the live minimum and a too-small stored size are checked.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0) {
                m_dialog->resize(300, 150);
            } else {
                m_dialog->close();
                m_dialog.reset();
                IniFile ini(m_home->userFolder() + "M1/" + TAppEnvironment::Get_KundenINIDateiname());
                ini.writeInteger("SettingsKundenList", "width", 300);
                ini.writeInteger("SettingsKundenList", "height", 150);
                // save writes the file before the new list reads it at construction.
                ini.save();
                m_dialog = std::make_unique<TDlg_Kundenliste>();
                m_dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
            }
            // The short wait lets the pending resize and layout events run before any geometry is
            // read.
            QTest::qWait(50);
            QWidget *bar = Find<QWidget>("PAN_Suche");
            QCOMPARE(bar->height(), 40);
            int right = 0;
            for (const char *name : {"LBL_Name", "SB_Name", "LBL_Vorname", "SB_Vorname"}) {
                QWidget *widget = Find<QWidget>(name);
                // right is one past the previous widget's right edge. For example, a label
                // spanning x 10 to 59 sets right to 60, so the next box must start at 60 or later,
                // which rules out any overlap.
                QVERIFY2(widget->x() >= right, name);
                right = widget->geometry().right() + 1;
                if (auto *label = qobject_cast<QLabel *>(widget))
                    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
            }
            QVERIFY(right <= bar->width());
            for (FlatButton *button : m_dialog->findChildren<FlatButton *>())
                QVERIFY2(
                    m_dialog->rect().contains(QRect(button->mapTo(m_dialog.get(), QPoint()), button->size())),
                    qPrintable(button->objectName()));
            // A viewport as high as one row means at least one record stays visible below the
            // title row.
            QVERIFY(Grid()->viewport()->height() >= Grid()->rowHeight(0));
        }
    }

    void searchFindsByRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<int>("knr");
        // Every case starts on Müller (1003).
        QTest::newRow("surname prefix without case") << "mey"
                                                     << "" << 1002;
        QTest::newRow("surname near by two letters") << "Mex"
                                                     << "" << 1001;
        // Müller matches, but no first name starts with "X". The search falls back to the surname
        // alone and stays on 1003.
        QTest::newRow("both, else surname's two letters") << "Müller"
                                                          << "X" << 1003;
        QTest::newRow("both, near ignores first name") << "Mex"
                                                       << "Bernd" << 1001;
        // "me" matches Meier and meyer. Only Bernd starts with "BE", so 1002 wins over the earlier
        // 1001.
        QTest::newRow("both match") << "me"
                                    << "BE" << 1002;
        QTest::newRow("first name only") << ""
                                         << "AN" << 1001;
        QTest::newRow("first name near") << ""
                                         << "anx" << 1001;
        QTest::newRow("first name of a later row") << ""
                                                   << "c" << 1003;
        // A search that finds nothing leaves the cursor where it was. These cases start on 1003,
        // so 1003 is expected.
        QTest::newRow("no hit stays") << "Zz"
                                      << "" << 1003;
        QTest::newRow("first name no hit stays") << ""
                                                 << "Qu" << 1003;
        QTest::newRow("both empty") << ""
                                    << "" << 1003;
        // The leading blank is part of the search text, so " me" matches no surname and nothing
        // moves.
        QTest::newRow("blanks count") << " me"
                                      << "" << 1003;
        // Schulz (1004) has no first name, so the combined search misses. It then takes the
        // surname hit alone.
        QTest::newRow("combined miss takes surname") << "Sch"
                                                     << "a" << 1004;
    }

    void searchFindsByRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(int, knr);
        // Every case starts on Müller, so a search that does not move is visible as 1003.
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        // The recorder catches every message box shown while it lives. An empty list proves the
        // search never asked or warned.
        MessageBox::Recorder boxes;
        Type("SB_Name", name);
        Type("SB_Vorname", vorname);
        // Return in the name box starts the search. eachTriggerRunsTheCombinedSearch shows that
        // both boxes are read whichever one triggers it.
        QTest::keyClick(Find<QLineEdit>("SB_Name"), Qt::Key_Return);
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), knr);
        // The grid's current row must follow the cursor, not just the data.
        QCOMPARE(Grid()->currentIndex().row(), m_daba->kunden_query.RecNo());
        QVERIFY(boxes.shown.isEmpty());
        // The activity indicator shown during a search must be hidden again when it ends.
        QVERIFY(Find<QWidget>("AI_ActInd")->isHidden());
    }

    // A customer without first name is skipped by a look-up that includes the first name.
    void nullFirstNameIsSkipped()
    {
        // Schwarz Ada also starts with "Sch" and "a". Unlike the Schulz case in
        // searchFindsByRules, this one has a first name to match.
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME, VORNAME) VALUES (1006, 'Schwarz', 'Ada')"});
        // The list's connection is committed before Refresh, so the refresh reads the row just
        // seeded; the count of 6 confirms it.
        m_daba->daba_connect.Commit();
        m_daba->kunden_query.Refresh();
        QCOMPARE(m_daba->kunden_query.RecordCount(), 6);
        Type("SB_Name", "Sch");
        Type("SB_Vorname", "a");
        QTest::keyClick(Find<QLineEdit>("SB_Name"), Qt::Key_Return);
        // Schulz (1004) comes before Schwarz but has a null first name. The search passes over it
        // to 1006 instead of falling back to the surname.
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1006);
    }

    void eachTriggerRunsTheCombinedSearch_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Enter in name") << "SB_Name";
        QTest::newRow("Enter in first name") << "SB_Vorname";
        QTest::newRow("name's button") << "SB_Name_Suchen";
        QTest::newRow("first name's button") << "SB_Vorname_Suchen";
    }

    // Whichever box asks, both texts are read: meyer Bernd, not Meier Anna.
    void eachTriggerRunsTheCombinedSearch()
    {
        QFETCH(QString, trigger);
        Type("SB_Name", "me");
        Type("SB_Vorname", "b");
        // Names ending in "_Suchen" are the search actions, triggered directly. The others are
        // search boxes that get a Return.
        if (trigger.endsWith("_Suchen"))
            Find<QAction>(trigger)->trigger();
        else
            QTest::keyClick(Find<QLineEdit>(trigger), Qt::Key_Return);
        // "me" alone would find Meier first. Landing on 1002 proves the first name "b" was read as
        // well.
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1002);
    }

    void titleClickSorts_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<int>("firstKnr");
        // The first click on the name title sorts descending, so Weber (1005) comes first. A
        // second click turns it ascending with Meier (1001) first.
        QTest::newRow("surname first click descends") << QStringList{"NAME"} << "NAME" << true << 1005;
        QTest::newRow("surname second click ascends")
            << QStringList{"NAME", "NAME"} << "NAME" << false << 1001;
        // For the town the first click ascends, so Aachen (1002) leads. A second click descends
        // and Köln (1003) leads, as Köln is last of Aachen, Berlin, Dresden, Erfurt and Köln.
        QTest::newRow("town first click ascends") << QStringList{"ORT"} << "ORT" << false << 1002;
        QTest::newRow("town second click descends") << QStringList{"ORT", "ORT"} << "ORT" << true << 1003;
        QTest::newRow("town third click ascends")
            << QStringList{"ORT", "ORT", "ORT"} << "ORT" << false << 1002;
        // Switching columns starts the new column ascending, whatever the old one was.
        QTest::newRow("other column ascends") << QStringList{"ORT", "NAME"} << "NAME" << false << 1001;
    }

    // The grid sorts by the clicked column alone, its title bold and no other; the customer stays.
    void titleClickSorts()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, field);
        QFETCH(bool, descending);
        QFETCH(int, firstKnr);
        // Müller is current before sorting. The checks below require the same customer to stay
        // current and the grid row to follow it.
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        for (const QString &click : clicks)
            ClickTitle(click);
        const QList<TSortField> sort = m_daba->kunden_query.SortFields();
        QCOMPARE(sort.size(), 1);
        QCOMPARE(sort[0].FieldName, field);
        QCOMPARE(sort[0].Descending, descending);
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1003);
        QCOMPARE(Grid()->currentIndex().row(), m_daba->kunden_query.RecNo());
        // ValueAt reads the first record of the sorted query by the KNR field's index. This is the
        // first row after the sort, not the current one.
        QCOMPARE(m_daba->kunden_query.ValueAt(0, KnrField()).toInt(), firstKnr);
        // The FontRole of the header data must be bold exactly for the sorted column.
        for (int column = 0; column < 11; ++column)
            QCOMPARE(Grid()->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(),
                     Grid()->ColumnField(column)->FieldName() == field);
    }

    // As the header draws them: at start no title is bold, although a row is selected; after a sort
    // the sorted title alone.
    void sortedTitleAloneIsBold()
    {
        QHeaderView *header = Grid()->horizontalHeader();
        // The recorder lives on the stack. It is only attached to the header until the end of the
        // test.
        TitleRecorder recorder;
        header->setStyle(&recorder);
        const auto boldTitles = [&] {
            recorder.bold.clear();
            // grab paints the header off screen through the recorder, so bold is refilled with the
            // titles as just drawn.
            header->grab();
            QStringList titles;
            for (auto it = recorder.bold.cbegin(); it != recorder.bold.cend(); ++it)
                if (it.value())
                    titles.append(it.key());
            return titles;
        };
        // Although the grid starts with a current, selected row, no title may come out bold before
        // any sort.
        QCOMPARE(boldTitles(), QStringList());
        ClickTitle("ORT");
        QCOMPARE(boldTitles(), QStringList{"Ort"});
        ClickTitle("NAME");
        QCOMPARE(boldTitles(), QStringList{"Name"});
        // The header's style is reset before the recorder goes out of scope, so the header never
        // keeps a pointer to a destroyed style.
        header->setStyle(nullptr);
    }

    void pendingNewCustomerStaysCurrent_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("row click") << "click";
        QTest::newRow("arrow key") << "key";
        QTest::newRow("typed character") << "letter";
        QTest::newRow("search") << "search";
        QTest::newRow("title click") << "title";
        QTest::newRow("re-read") << "reread";
    }

    // While a new customer is pending, every command that would move to another row refuses.
    void pendingNewCustomerStaysCurrent()
    {
        QFETCH(QString, command);
        MessageBox::Recorder boxes;
        // "Neuer Kunde" opens an inserted record, and the customer dialog then reports a pending
        // new customer.
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerKunde"), Qt::LeftButton);
        QVERIFY(m_kundenEdit->neuerkunde);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
        // Row and sort are kept so the test can check afterwards that the refused command changed
        // neither.
        const int row = m_daba->kunden_query.RecNo();
        const QList<TSortField> sort = m_daba->kunden_query.SortFields();
        // The target row is chosen away from the pending row, so a click or an arrow key would
        // really move: 1 if the new record is row 0, otherwise 0.
        RunCommand(command, row == 0 ? 1 : 0);
        // Exactly one information box with the refusal text must appear. The record must stay in
        // Insert state on the same row.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text.trimmed(), kZuerstKundendaten);
        QCOMPARE(boxes.shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(m_daba->kunden_query.RecNo(), row);
        QCOMPARE(m_daba->kunden_query.SortFields().size(), sort.size());
    }

    void pendingNewOrderStoredOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("re-read") << "reread";
        QTest::newRow("title click") << "title";
        QTest::newRow("search") << "search";
        QTest::newRow("row click") << "click";
    }

    // A new order waits unsaved in the order dialog. Whatever in the list stores it tells the order
    // dialog: the order is stored once under its number, the range advances once, and "Auftrag
    // speichern" afterwards saves it as the stored order it now is.
    void pendingNewOrderStoredOnce()
    {
        QFETCH(QString, command);
        MessageBox::Recorder boxes;
        // The user data path is set to the test database's folder for the order-number range this
        // test reads through RangeFile.
        AppEnvironment().Set_UserDataPath(m_db->Folder());
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        // Müller is current, so the new order belongs to customer 1003. Since the range was reset
        // in init, it gets number 1.
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerAuftrag"), Qt::LeftButton);
        QVERIFY(m_orders->neuerauftrag);
        QCOMPARE(m_daba->auftrag_queryANR->AsInteger(), 1);
        // One changed field shows up in the row stored later.
        m_daba->auftrag_queryBRILLENART->SetAsString("Lesebrille");
        // Row 4 is a row other than Müller's, so a row click really moves.
        RunCommand(command, 4);
        QVERIFY(!m_orders->neuerauftrag);
        QCOMPARE(m_db->Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 1").toInt(), 1003);
        // Storing order 1 advances the range file to 2, once.
        QCOMPARE(RangeFile().Auftragsnummer, 2);

        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        // Saving again in the order dialog must update the stored order. There is still one row,
        // the range stays at 2 in memory and in the file, and no box is shown.
        QTest::mouseClick(FindWidget<FlatButton>(m_orders.get(), "BTN_AuftragSpeichern"), Qt::LeftButton);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(m_db->Committed("SELECT COUNT(*) FROM AUFTRAGTAB").toInt(), 1);
        QCOMPARE(m_db->Committed("SELECT BRILLENART FROM AUFTRAGTAB").toString(),
                 QStringLiteral("Lesebrille"));
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 2);
        QCOMPARE(RangeFile().Auftragsnummer, 2);
    }

    // Without a pending customer a row click makes that row current.
    void rowClickMoves()
    {
        // Row 4 of the seeded order is Weber (1005). Column 1 is clicked so the click lands on a
        // cell, not the row edge.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                          Grid()->visualRect(Grid()->model()->index(4, 1)).center());
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1005);
    }

    // F5 reads what another workstation committed; the current customer stays.
    void f5ReadsAgain()
    {
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        // The row is seeded outside the list's connection, as another workstation would commit it.
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1010, 'Adam')"});
        m_dialog->activateWindow();
        // F5 is sent to the list, so it must be the active window for the key to reach its
        // shortcut.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        QTest::keyClick(m_dialog.get(), Qt::Key_F5);
        QCOMPARE(m_daba->kunden_query.RecordCount(), 6);
        // Adam joins the six records, and the cursor must come back to Müller after the read.
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1003);
        QCOMPARE(Grid()->model()->rowCount(), 6);
    }

    // "Kunde bearbeiten" and a double click show the customer dialog on the current customer.
    void editShowsCustomerDialog()
    {
        QTest::mouseClick(Find<FlatButton>("BTN_KundeBearbeiten"), Qt::LeftButton);
        QVERIFY(m_kundenEdit->isVisible());
        // The dialog is hidden before the double click, so seeing it again proves the double click
        // opened it.
        m_kundenEdit->hide();
        // Row 2 of the seeded order is Müller (1003). A single click first makes it current, then
        // the double click opens it.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(2, 1));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_daba->kunden_queryKNR->AsInteger(), 1003);
        QVERIFY(m_kundenEdit->isVisible());
    }

    // "Neuer Kunde" refuses while the current customer has unsaved changes, a pending new customer with
    // its defaults among them: it is never started twice.
    void newCustomerStartsOnce()
    {
        MessageBox::Recorder boxes;
        // An edit left open with a changed street counts as unsaved customer data.
        m_daba->kunden_query.Edit();
        m_daba->kunden_querySTRASSE->SetAsString("Am Markt 1");
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerKunde"), Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text.trimmed(), kZuerstKundendaten);
        QVERIFY(!m_kundenEdit->neuerkunde);
        QVERIFY(!m_kundenEdit->isVisible());
        // Cancel drops the change, so the next click may start a new customer.
        m_daba->kunden_query.Cancel();
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerKunde"), Qt::LeftButton);
        QVERIFY(m_kundenEdit->neuerkunde);
        QVERIFY(m_kundenEdit->isVisible());
        const int rows = m_daba->kunden_query.RecordCount();
        // The third click comes while the new customer is pending. It must refuse without adding a
        // record, and the insert stays open.
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerKunde"), Qt::LeftButton);
        QCOMPARE(m_daba->kunden_query.RecordCount(), rows);
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].text.trimmed(), kZuerstKundendaten);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
    }

    // Deleting a pending new customer drops it and ends the pending state.
    void deletePendingNewCustomer()
    {
        MessageBox::Recorder boxes;
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerKunde"), Qt::LeftButton);
        // The queued answer says Yes to the delete confirmation.
        boxes.pushAnswer(true);
        QTest::mouseClick(Find<FlatButton>("BTN_KundeLoeschen"), Qt::LeftButton);
        QVERIFY(!m_kundenEdit->neuerkunde);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Browse);
        // The committed count stays at the five seeded rows, so the pending customer was never
        // stored.
        QCOMPARE(m_db->Committed("SELECT COUNT(*) FROM KUNDENTAB").toInt(), 5);
    }

    void cellBackgrounds_data()
    {
        QTest::addColumn<int>("row");
        // Row 1 is current after the Locate. Rows 2 and 3 are two other records, to show the
        // alternating backgrounds.
        QTest::addColumn<QColor>("colour");
        QTest::newRow("selected") << 1 << QColor(0x71, 0x6F, 0xC6);
        QTest::newRow("odd record") << 2 << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("even record") << 3 << QColor(0xFC, 0xFC, 0xFC);
    }

    // The current row in its colour, also without focus; the others alternate from white.
    void cellBackgrounds()
    {
        QFETCH(int, row);
        QFETCH(QColor, colour);
        // Locating meyer makes row 1 current without a click on the grid.
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1002}));
        // With focus in the search box, the grid shows its current-row colour even though it has
        // no focus.
        Find<QLineEdit>("SB_Name")->setFocus();
        const QImage image = Grid()->viewport()->grab().toImage();
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, 2));
        // The pixel is taken 3 pixels inside the cell's right edge at its middle height, away from
        // the text at the left and the grid line.
        QCOMPARE(image.pixelColor(cell.right() - 3, cell.center().y()), colour);
    }

    // A click beside the rows changes nothing; after the next click only the row clicked looks current.
    void oneRowLooksCurrent()
    {
        TDBGrid *grid = Grid();
        // At start only the first row carries the current-row colour.
        QCOMPARE(RowsOnScreenIn(grid, kCurrentRow), QList<int>{0});
        // A click at -1 lands beside the rows and must leave the current row as it was.
        ClickGridRow(grid, -1);
        QCOMPARE(RowsOnScreenIn(grid, kCurrentRow), QList<int>{0});
        ClickGridRow(grid, 3);
        QCOMPARE(RowsOnScreenIn(grid, kCurrentRow), QList<int>{3});
        ClickGridRow(grid, -1);
        // A click beside the rows between two row clicks must not leave a second row looking
        // current.
        ClickGridRow(grid, 1);
        QCOMPARE(RowsOnScreenIn(grid, kCurrentRow), QList<int>{1});
        // Moving the cursor in code, without a click, must also move the look to Weber's row 4.
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1005}));
        QCOMPARE(RowsOnScreenIn(grid, kCurrentRow), QList<int>{4});
    }

    // "Kunde löschen" on Yes deletes the current customer and commits.
    void deleteRemovesCustomer()
    {
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1003}));
        MessageBox::Recorder boxes;
        // The queued Yes answers the confirmation, which is expected as a warning box.
        boxes.pushAnswer(true);
        QTest::mouseClick(Find<FlatButton>("BTN_KundeLoeschen"), Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].icon, MessageBox::Icon::Warning);
        // Only a commit makes the deletion visible on the database file, which is what Committed
        // reads.
        QCOMPARE(m_db->Committed("SELECT COUNT(*) FROM KUNDENTAB WHERE KNR = 1003").toInt(), 0);
    }

    // "Neuer Auftrag" refuses while the customer has unsaved changes, else shows the order dialog.
    void newOrderNeedsSavedCustomer()
    {
        MessageBox::Recorder boxes;
        m_daba->kunden_query.Edit();
        // An unsaved edit of the current customer must block a new order just as it blocks a new
        // customer.
        m_daba->kunden_querySTRASSE->SetAsString("Am Markt 1");
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerAuftrag"), Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text.trimmed(), kZuerstKundendaten);
        QVERIFY(!m_orders->isVisible());
        m_daba->kunden_query.Cancel();
        QTest::mouseClick(Find<FlatButton>("BTN_NeuerAuftrag"), Qt::LeftButton);
        QVERIFY(m_orders->isVisible());
    }

private:
    // Finds a named child of the list. FindWidget comes from the test support and is also used for
    // the order dialog.
    template <typename T> T *Find(const QString &name) const { return FindWidget<T>(m_dialog.get(), name); }

    TDBGrid *Grid() const { return Find<TDBGrid>("DB_KundenlisteGrid"); }

    // Reads the range file anew on each call, so it reflects what has been written at that moment.
    TNummernkreisData RangeFile() const
    {
        return TININummernkreisObject(TNummernkreisFile::Dateiname()).NummernkreisData;
    }

    // Gives the index of KNR among the query's fields, as ValueAt expects.
    int KnrField() const { return m_daba->kunden_query.FieldNames().indexOf("KNR"); }

    void Type(const QString &box, const QString &text) const
    {
        auto *edit = Find<QLineEdit>(box);
        // The box is cleared first, so an empty text leaves an empty box, as the "both empty" case
        // needs.
        edit->clear();
        // Key by key with the text, umlauts included, as a keyboard sends them.
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }

    // A command of the list that moves or reads the customer cursor; a click or a key goes to row `other`.
    void RunCommand(const QString &command, int other) const
    {
        // A click goes to column 1 of row other.
        if (command == "click") {
            QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                              Grid()->visualRect(Grid()->model()->index(other, 1)).center());
        } else if (command == "key") {
            Grid()->setFocus();
            // The arrow is chosen by where other lies: Down if it is below the current record,
            // otherwise Up. Either way the key would leave the current row.
            QTest::keyClick(Grid(), other > m_daba->kunden_query.RecNo() ? Qt::Key_Down : Qt::Key_Up);
        } else if (command == "letter") {
            Grid()->setFocus();
            // The key '1' is sent to the focused grid as a typed character.
            QTest::keyClick(Grid(), '1');
        } else if (command == "search") {
            // This search aims at Weber (1005), another customer than the pending one.
            Type("SB_Name", "Weber");
            QTest::keyClick(Find<QLineEdit>("SB_Name"), Qt::Key_Return);
        } else if (command == "title") {
            ClickTitle("ORT");
        } else {
            // Any other command runs the list's re-read action.
            Find<QAction>("ACT_NeuLesen")->trigger();
        }
    }

    void ClickTitle(const QString &field) const
    {
        TDBGrid *grid = Grid();
        int column = 0;
        // Walks the columns until the named field is found, so callers pass field names, not
        // titles.
        while (grid->ColumnField(column)->FieldName() != field)
            ++column;
        QHeaderView *header = grid->horizontalHeader();
        // The click goes 5 pixels into the section at half the header's height, inside the title
        // and clear of the section's resize edge.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    // These are created in init and destroyed in cleanup in reverse order.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<TDaba> m_daba;
    std::unique_ptr<TDlg_AuftragEdit> m_orders;
    std::unique_ptr<TDlg_KundenEdit> m_kundenEdit;
    std::unique_ptr<TDlg_Kundenliste> m_dialog;
};

TARVIX_TEST_MAIN(TestDlgKundenliste)
#include "tst_dlg_kundenliste.moc"
