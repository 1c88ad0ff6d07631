// Every caption, column title and typical value of the windows fits its place in the windows' font.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "config/Dlg_DabaServerEdit.h"
#include "config/Dlg_Info.h"
#include "config/Dlg_MandantEdit.h"
#include "config/Dlg_Personalisierung.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_KundenSuche.h"
#include "customers/Dlg_Kundenliste.h"
#include "data/TestDatabase.h"
#include "masterlists/Dlg_Brillenart.h"
#include "masterlists/Dlg_FassungHersteller.h"
#include "masterlists/Dlg_FassungLinie.h"
#include "masterlists/Dlg_FassungModell.h"
#include "masterlists/Dlg_GlasBezeichnung.h"
#include "masterlists/Dlg_GlasHersteller.h"
#include "masterlists/Dlg_GlasVerguetung.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Dlg_NummernkreisEdit.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBGrid.h"
#include "print/Dlg_Druckvorschau.h"
#include "qr/Dlg_QRCode.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>

namespace {

// Room a line edit keeps beside its text: the frame, the edit's own margin of 2 pixels on each side,
// and the buttons of its actions (a search or calendar button).
int LineEditChrome(const QLineEdit *edit)
{
    // Starts from 2*2 for the edit's own 2-pixel margin on each side, plus any text margins set on
    // it.
    const QStyle *style = edit->style();
    int chrome = 2 * 2 + edit->textMargins().left() + edit->textMargins().right();
    if (edit->hasFrame())
        chrome += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // Each visible action adds the style's icon size, 6 and the icon margin: with an icon size of
    // 16 and a margin of 4 that is 26 pixels per button.
    const int actionWidth = style->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, edit) + 6 +
                            style->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, edit);
    for (const QAction *action : edit->actions())
        chrome += action->isVisible() ? actionWidth : 0;
    return chrome;
}

// The width a text needs in a widget of that kind.
int Needed(const QWidget *widget, const QString &text)
{
    const int advance = widget->fontMetrics().horizontalAdvance(text);
    // The combo's width minus its line edit's width is the room taken by its arrow and frame.
    // lineEdit() is non-null only for an editable combo, so this branch expects one.
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return advance + combo->width() - combo->lineEdit()->width() + 2 * 2;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return advance + LineEditChrome(edit);
    return advance;
}

// The width a grid's title needs, drawn bold as the sorted one is.
int TitleNeeded(const QHeaderView *header, const QString &title)
{
    // Measured bold because the sorted column's title is drawn bold, and the section must fit it
    // whichever column is sorted.
    QFont bold = header->font();
    bold.setBold(true);
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = title;
    option.fontMetrics = QFontMetrics(bold);
    // The style's size for a header section adds its own padding to the text, so this is the whole
    // section width and not just the text advance.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// The width a grid's value needs in its cell, as the style lays out an item, and the grid line.
int CellNeeded(const TDBGrid *grid, const QString &value)
{
    // Builds the same item option a view would use, so the style's item size includes its padding
    // around the text.
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    option.text = value;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QSize size = grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), grid);
    // One more pixel when the grid draws lines, since the line takes room inside the column.
    return size.width() + (grid->showGrid() ? 1 : 0);
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT

private slots:
    // The home folder, a seeded database, an INI pointing Datenpfad at that database, the recorder
    // and finally the program objects are created once, in that order, for all tests.
    void initTestCase()
    {
        m_home = std::make_unique<TempHome>();
        // A shop with a customer, so that the grids show their titles as in use.
        m_db = std::make_unique<TTestDatabase>();
        m_db->Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Müller')",
                    "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (1, 1)"});
        TempHome::writeFile(m_home->userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Datenpfad]\nName=%1\n").arg(m_db->Folder()).toUtf8());
        m_boxes = std::make_unique<MessageBox::Recorder>();
        m_objects = std::make_unique<TAppObjects>();
        // Every window is shown and waited for until exposed, so layouts have their final sizes
        // before anything is measured.
        for (QWidget *window : Windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }

    void cleanupTestCase()
    {
        // Each dialog is told the program ends before the objects are destroyed; then everything
        // is released in the reverse order of creation.
        for (QWidget *window : Windows()) {
            if (auto *dialog = qobject_cast<TDialogBase *>(window))
                dialog->ProgramEnds();
        }
        m_objects.reset();
        m_boxes.reset();
        m_db.reset();
        m_home.reset();
    }

    // Every label's text and every grid's titles, the sorted one bold, in every window.
    void captionsAndTitles()
    {
        // Failures are collected and reported together, so one run lists every cut text.
        QStringList cut;
        for (QWidget *window : Windows()) {
            for (const QLabel *label : window->findChildren<QLabel *>()) {
                // Skips labels that belong to another top-level window (measured with that
                // window), hidden or empty ones, and rich text, whose layout plain font metrics do
                // not give.
                if (label->window() != window || !label->isVisible() || label->text().isEmpty() ||
                    Qt::mightBeRichText(label->text()))
                    continue;
                const QRect room = label->contentsRect();
                // Lays the text out inside the label's contents rectangle with its alignment and
                // wrapping, so a wrapped label can fail on height as well as width.
                const QRect text = label->fontMetrics().boundingRect(
                    room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                if (text.width() > room.width() || text.height() > room.height())
                    cut << QStringLiteral("%1: %2 needs %3 x %4, has %5 x %6")
                               .arg(Place(label), label->text())
                               .arg(text.width())
                               .arg(text.height())
                               .arg(room.width())
                               .arg(room.height());
            }
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                // Only radio buttons and check boxes are checked, comparing their size hint with
                // their actual width.
                if (!qobject_cast<const QRadioButton *>(button) && !qobject_cast<const QCheckBox *>(button))
                    continue;
                if (button->window() == window && button->isVisible() &&
                    button->sizeHint().width() > button->width())
                    cut << QStringLiteral("%1: %2 needs %3, has %4")
                               .arg(Place(button), button->text())
                               .arg(button->sizeHint().width())
                               .arg(button->width());
            }
            for (const TDBGrid *grid : window->findChildren<TDBGrid *>()) {
                if (grid->window() != window)
                    continue;
                const QHeaderView *header = grid->horizontalHeader();
                // Each column's section must fit the bold form of its title.
                for (int column = 0; column < header->count(); ++column) {
                    const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
                    if (header->sectionSize(column) < TitleNeeded(header, title))
                        cut << QStringLiteral("%1: %2 needs %3, has %4")
                                   .arg(Place(grid), title)
                                   .arg(TitleNeeded(header, title))
                                   .arg(header->sectionSize(column));
                }
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    void typicalValues_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("column"); // of a grid; -1 for an edit
        QTest::addColumn<QString>("value");
        const struct {
            const char *window, *widget;
            int column;
            const char *value;
        } rows[] = {
            {"Kundenliste", "DB_KundenlisteGrid", 0, "12345"},
            {"Kundenliste", "DB_KundenlisteGrid", 2, "Prof. Dr."},
            {"Kundenliste", "DB_KundenlisteGrid", 7, "Frankfurt am Main"},
            {"Kundenliste", "DB_KundenlisteGrid", 10, "anna.schmidt@example.de"},
            {"Kundenliste", "DB_KundenlisteGrid", 6, "80331"},
            {"Kundenliste", "DB_KundenlisteGrid", 8, "089 2345671"},
            {"Kundenliste", "DB_KundenlisteGrid", 9, "0171 2345678"},
            {"KundenEdit", "DBED_Kundennummer", -1, "12345"},
            {"KundenEdit", "DBED_Email", -1, "anna.schmidt@example.de"},
            {"KundenEdit", "DB_AuftragGrid", 0, "123456"},
            {"KundenEdit", "DB_AuftragGrid", 1, "Einstärkenbrille"},
            {"KundenEdit", "DB_AuftragGrid", 2, "14.03.2024"},
            {"AuftragEdit", "DBED_Auftragnummer", -1, "123456"},
            {"AuftragEdit", "DBED_Auftragdatum", -1, "14.03.2024"},
            {"AuftragEdit", "DBCBX_Brillenart", -1, "Gleitsichtbrille"},
            {"AuftragEdit", "DBED_Kundennummer", -1, "12345"},
            {"AuftragEdit", "DBED_SPHR", -1, "-12,25"},
            {"AuftragEdit", "DBED_CYLR", -1, "-2,75"},
            {"AuftragEdit", "DBED_ACHSER", -1, "180"},
            {"AuftragEdit", "DBED_ADDR", -1, "2,50"},
            {"AuftragEdit", "DBED_PDR", -1, "32,50"},
            {"AuftragEdit", "DBED_HOEHER", -1, "22,5"},
            {"AuftragEdit", "DBED_VISUSR", -1, "1,00"},
            {"AuftragEdit", "DBED_HSAR", -1, "12,00"},
            {"AuftragEdit", "DBCBX_Glashersteller", -1, "Rodenstock"},
            {"AuftragEdit", "DBCBX_GlasBezeichR", -1, "Multigressiv Mono 2"},
            {"AuftragEdit", "DBED_GlasIndexR", -1, "1,67"},
            {"AuftragEdit", "DBED_GlasfarbeR", -1, "Braun 85 %"},
            {"AuftragEdit", "DBCBX_GlasVerguetungR", -1, "Solitaire Protect"},
            {"AuftragEdit", "DBED_GlasGroesseR", -1, "70"},
            {"AuftragEdit", "DBCBX_Fassunglieferant", -1, "Marc O'Polo"},
            {"AuftragEdit", "DBED_Fassungfarbe", -1, "Gunmetal"},
            {"AuftragEdit", "DBED_Fassunggroesse", -1, "52-18"},
        };
        // Row names combine window, widget and column, for example "Kundenliste DB_KundenlisteGrid
        // 0".
        for (const auto &row : rows)
            QTest::addRow("%s %s %d", row.window, row.widget, row.column)
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.widget) << row.column
                << QString::fromUtf8(row.value);
    }

    // Values as the shop types them fit their edit or column without being cut.
    void typicalValues()
    {
        QFETCH(QString, window);
        QFETCH(QString, widget);
        QFETCH(int, column);
        QFETCH(QString, value);
        QWidget *found = FindWidget(Window(window), widget);
        // A column of 0 or more means the widget is a grid and the value is measured as a cell; -1
        // means an edit or combo box.
        if (column >= 0) {
            auto *grid = qobject_cast<TDBGrid *>(found);
            QVERIFY(grid);
            QVERIFY2(grid->columnWidth(column) >= CellNeeded(grid, value),
                     qPrintable(QStringLiteral("needs %1, has %2")
                                    .arg(CellNeeded(grid, value))
                                    .arg(grid->columnWidth(column))));
        } else {
            QVERIFY2(
                found->width() >= Needed(found, value),
                qPrintable(QStringLiteral("needs %1, has %2").arg(Needed(found, value)).arg(found->width())));
        }
    }

private:
    // All windows measured, shown in initTestCase and ended in cleanupTestCase in this order.
    static QList<QWidget *> Windows()
    {
        const TForms &forms = Forms();
        return {forms.FRM_Main,
                forms.Dlg_MandantEdit,
                forms.Dlg_NummernkreisEdit,
                forms.Dlg_Kundenliste,
                forms.Dlg_KundenEdit,
                forms.Dlg_KundenSuche,
                forms.Dlg_DabaServerEdit,
                forms.Dlg_Info,
                forms.Dlg_AuftragEdit,
                forms.Dlg_FassungHersteller,
                forms.Dlg_GlasHersteller,
                forms.Dlg_Brillenart,
                forms.Dlg_GlasBezeichnung,
                forms.Dlg_GlasVerguetung,
                forms.Dlg_FassungLinie,
                forms.Dlg_FassungModell,
                forms.Dlg_Druckvorschau,
                forms.Dlg_QRCode,
                forms.Dlg_Personalisierung};
    }

    // Any name other than the two checked here gives the order dialog.
    static QWidget *Window(const QString &name)
    {
        const TForms &forms = Forms();
        if (name == "Kundenliste")
            return forms.Dlg_Kundenliste;
        if (name == "KundenEdit")
            return forms.Dlg_KundenEdit;
        return forms.Dlg_AuftragEdit;
    }

    // Window title and object name, so a failure message points at the widget.
    static QString Place(const QWidget *widget)
    {
        return widget->window()->windowTitle() + " / " + widget->objectName();
    }

    // Held for the whole test case and released in cleanupTestCase, so every test function works
    // on the same shown windows.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<MessageBox::Recorder> m_boxes;
    std::unique_ptr<TAppObjects> m_objects;
};

TARVIX_TEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
