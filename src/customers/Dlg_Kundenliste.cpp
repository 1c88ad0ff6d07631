/*
 * Lists all customers of the shared customer query in a grid that can be sorted by title click,
 * with name and first-name search boxes, F5 to read the customers again, and buttons. The list
 * edits no row itself: new, edit, delete and new-order actions go through the customer dialog in
 * KundenEdit. An event filter on the grid and DarfWechseln keep the current row from changing
 * while a new customer is pending. After a re-sort or a re-read, the current customer is found
 * again by its number.
 */
#include "Dlg_Kundenliste.h"

#include "app/Meldung.h"
#include "config/AppEnvironment.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/KundenSucher.h"
#include "customers/KundenlisteSortierung.h"
#include "data/Daba.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/AppError.h"
#include "platform/BusyCursor.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"
#include "ui_Dlg_Kundenliste.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Shown when an action needs the customer's data stored first.
const QString kZuerstKundendaten = QStringLiteral("Zuerst Kundendaten speichern!");

const QColor kAuswahl(0x71, 0x6F, 0xC6);
const QColor kUngerade(0xFF, 0xFF, 0xFF);
const QColor kGerade(0xFC, 0xFC, 0xFC);

// The column whose title is bold; it lasts until the program ends.
int titelMarkierung = -1;

// Each width holds its title in Tahoma, bold as the sorted one is drawn, and the usual values: a title
// such as "Prof. Dr.", a town such as "Frankfurt am Main", an e-mail address of 23 characters.
struct TSpalte {
    const char *feld;
    const char *titel; // empty: the field's display label
    // Column width in pixels.
    int breite;
};

// The array order is the grid's column order, and an index here is the column number.
const TSpalte kSpalten[] = {
    {"KNR", "", 68},        {"ANREDE", "", 51}, {"TITEL", "", 53},
    {"VORNAME", "", 100},   {"NAME", "", 110},  {"STRASSE", "", 130},
    {"PLZ", "", 45},        {"ORT", "", 112},   {"TELPRIVAT", "Telefon", 90},
    {"MOBIL", "Mobil", 90}, {"EMAIL", "", 162},
};

// Keys that make another row current in the grid.
bool istZeilenwechselTaste(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

TDlg_Kundenliste::TDlg_Kundenliste(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kundenliste"), QSize(860, 561),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenList"), true}),
      ui(std::make_unique<Ui::TDlg_Kundenliste>())
{
    QWidget *area = addEditArea(QRect(0, 0, 860, 501));
    ui->setupUi(area);
    // The edit area follows the window's size; the grid takes what the search bar leaves.
    auto *layout = new QVBoxLayout(backgroundPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    ui->AI_ActInd->hide();
    BindGrid();
    AddButtons();
    ConnectSearch();
    // Runs last because it measures both the buttons and the layout made above.
    KeepBarsWhole();
}

TDlg_Kundenliste::~TDlg_Kundenliste() = default;

void TDlg_Kundenliste::BindGrid()
{
    TDBGrid *grid = ui->DB_KundenlisteGrid;
    grid->SetDataSource(&Daba().kunden_datasource);
    QList<TGridColumn> columns;
    for (const TSpalte &spalte : kSpalten)
        columns.append({QString::fromLatin1(spalte.feld), QString::fromUtf8(spalte.titel)});
    grid->SetColumns(columns);
    for (int column = 0; column < int(std::size(kSpalten)); ++column)
        grid->setColumnWidth(column, kSpalten[column].breite);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->SetDrawColumnCell(
        [this](QPainter *painter, QStyleOptionViewItem &option, int row, const TDataField &field) {
            DB_KundenlisteGridDrawColumnCell(painter, option, row, field);
        });
    connect(grid, &TDBGrid::titleClicked, this,
            [this](int column) { RunGuarded([&] { DB_KundenlisteGridTitleClick(column); }); });
    connect(grid, &QAbstractItemView::doubleClicked, this, Guarded([this] { DB_KundenlisteGridDblClick(); }));
    // Mouse presses arrive at the viewport and keys at the grid itself, so both are filtered.
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
    auto *f5 = new QAction(this);
    f5->setObjectName(QStringLiteral("ACT_NeuLesen"));
    f5->setShortcut(Qt::Key_F5);
    // With WindowShortcut, F5 acts wherever the focus is inside this window.
    f5->setShortcutContext(Qt::WindowShortcut);
    addAction(f5);
    connect(f5, &QAction::triggered, this, Guarded([this] { Kunden_NeuLesen(); }));
}

void TDlg_Kundenliste::AddButtons()
{
    // Every button is 160 by 40 at y 10, starting at x 10, 180, 350, 520 and 690; none takes the
    // focus.
    const auto add = [this](const char *name, const QString &caption, int left) {
        FlatButton *button = addBottomButton(QString::fromLatin1(name), caption, QRect(left, 10, 160, 40));
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    BTN_NeuerKunde = add("BTN_NeuerKunde", QStringLiteral("Neuer Kunde"), 10);
    BTN_KundeBearbeiten = add("BTN_KundeBearbeiten", QStringLiteral("Kunde bearbeiten"), 180);
    BTN_KundeLoeschen = add("BTN_KundeLoeschen", QStringLiteral("Kunde löschen"), 350);
    BTN_NeuerAuftrag = add("BTN_NeuerAuftrag", QStringLiteral("Neuer Auftrag"), 520);
    BTN_Schliessen = add("BTN_Schliessen", QStringLiteral("Schliessen"), 690);
    connect(BTN_NeuerKunde, &FlatButton::clicked, this, Guarded([this] { BTN_NeuerKundeClick(); }));
    connect(BTN_KundeBearbeiten, &FlatButton::clicked, this, Guarded([this] { BTN_KundeBearbeitenClick(); }));
    connect(BTN_KundeLoeschen, &FlatButton::clicked, this, Guarded([this] { BTN_KundeLoeschenClick(); }));
    connect(BTN_NeuerAuftrag, &FlatButton::clicked, this, Guarded([this] { BTN_NeuerAuftragClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

// The window is never made so small that the search bar or the bottom bar is cut, nor larger than
// the screen: on a screen too small for both bars the screen is the limit.
void TDlg_Kundenliste::KeepBarsWhole()
{
    // geometry().right() is x + width - 1, so adding 1 gives the right edge. For Schliessen: 690 +
    // 160 = 850, plus the left margin of 10 for NeuerKunde gives a width of 860.
    int right = 0;
    for (const FlatButton *button :
         {BTN_NeuerKunde, BTN_KundeBearbeiten, BTN_KundeLoeschen, BTN_NeuerAuftrag, BTN_Schliessen})
        right = std::max(right, button->geometry().right() + 1);
    QSize needed = backgroundPanel()->layout()->minimumSize();
    needed.setWidth(std::max(needed.width(), right + BTN_NeuerKunde->x()));
    // The layout's minimum covers only the background panel, so the bottom bar's height is added.
    needed.rheight() += bottomPanel()->height();
    if (screen())
        needed = needed.boundedTo(screen()->availableGeometry().size());
    setMinimumSize(needed);
    // The stored size was applied before the minimum was known.
    if (placement())
        ApplyPlacement(*placement());
}

// A search box: Enter or its search button asks for the search.
void TDlg_Kundenliste::ConnectSearch()
{
    const QIcon lupe = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    const std::pair<QLineEdit *, void (TDlg_Kundenliste::*)()> boxes[] = {
        {ui->SB_Name, &TDlg_Kundenliste::SB_NameInvokeSearch},
        {ui->SB_Vorname, &TDlg_Kundenliste::SB_VornameInvokeSearch},
    };
    for (const auto &[box, handler] : boxes) {
        // Each box gets a trailing search button with the same icon.
        QAction *button = box->addAction(lupe, QLineEdit::TrailingPosition);
        button->setObjectName(box->objectName() + QStringLiteral("_Suchen"));
        // Enter and the button run the same guarded handler of their box.
        const auto run = Guarded([this, handler] { (this->*handler)(); });
        connect(box, &QLineEdit::returnPressed, this, run);
        connect(button, &QAction::triggered, this, run);
    }
}

// Clicks and keys that would make another row current are refused while a new customer is pending.
bool TDlg_Kundenliste::eventFilter(QObject *watched, QEvent *event)
{
    TDBGrid *grid = ui->DB_KundenlisteGrid;
    bool wechsel = false;
    if (watched == grid->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // rowAt gives -1 below the last row.
        const int row = grid->rowAt(static_cast<QMouseEvent *>(event)->position().toPoint().y());
        // A click on the current row or below the rows changes nothing and is let through.
        wechsel = row >= 0 && row != Daba().kunden_query.RecNo();
    } else if (watched == grid && event->type() == QEvent::KeyPress) {
        // A typed character jumps to the next row that begins with it.
        const auto *key = static_cast<QKeyEvent *>(event);
        wechsel =
            istZeilenwechselTaste(key->key()) || (!key->text().isEmpty() && key->text().at(0).isPrint());
    }
    if (wechsel) {
        bool darf = true;
        // If DarfWechseln raises, darf keeps true and the event is let through.
        RunGuarded([&] { darf = DarfWechseln(); });
        if (!darf)
            return true;
    }
    return TDialogBase::eventFilter(watched, event);
}

bool TDlg_Kundenliste::DarfWechseln()
{
    if (m_neuerKundeOffen && m_neuerKundeOffen()) {
        Meldung_Info(this, kZuerstKundendaten);
        return false;
    }
    return true;
}

void TDlg_Kundenliste::DB_KundenlisteGridTitleClick(int column)
{
    TDaba &daba = Daba();
    TDBGrid *grid = ui->DB_KundenlisteGrid;
    // Only a grid still bound to the customer source, on a column that has a field, is sorted.
    if (grid->DataSource() != &daba.kunden_datasource || !grid->ColumnField(column))
        return;
    if (!DarfWechseln())
        return;
    // The number is kept so the same customer can be found again after the re-sort.
    const QVariant knr = daba.kunden_queryKNR->Value();
    try {
        if (titelMarkierung >= 0)
            grid->SetTitleBold(titelMarkierung, false);
        grid->SetTitleBold(column, true);
        titelMarkierung = column;
        const QString feld = grid->ColumnField(column)->FieldName();
        // TKundenlisteSortierung::Naechste derives the new sort fields from the current ones and
        // the clicked field.
        daba.kunden_query.SetSortFields(
            TKundenlisteSortierung::Naechste(daba.kunden_query.SortFields(), feld));
    } catch (...) {
        // A failed re-sort keeps the previous order; the customer is found again below.
    }
    // Runs after a successful re-sort and after a failed one alike.
    daba.kunden_query.Locate({QStringLiteral("KNR")}, {knr});
}

void TDlg_Kundenliste::SB_NameInvokeSearch()
{
    Suchen();
}

void TDlg_Kundenliste::SB_VornameInvokeSearch()
{
    Suchen();
}

// The indicator runs, and the pointer shows busy, while the search runs.
void TDlg_Kundenliste::Suchen()
{
    const QString name = ui->SB_Name->text();
    const QString vorname = ui->SB_Vorname->text();
    // With both boxes empty, nothing is searched and no message is shown.
    if (name.isEmpty() && vorname.isEmpty())
        return;
    if (!DarfWechseln())
        return;
    ui->AI_ActInd->show();
    ui->AI_ActInd->repaint();
    const TBusyCursor busy;
    const auto stop = qScopeGuard([this] { ui->AI_ActInd->hide(); });
    // The customer search's rules with the town left empty are the list's.
    TKundenSucher(Daba().kunden_query).Suchen({name, vorname, QString()});
}

// Reads the customers again, with what other workstations committed; the current customer stays.
void TDlg_Kundenliste::Kunden_NeuLesen()
{
    if (!DarfWechseln())
        return;
    TDaba &daba = Daba();
    // The number is kept so the current customer can be found again after Refresh.
    const QVariant knr = daba.kunden_queryKNR->Value();
    // The query leaves any edit state before the commit and the refresh.
    daba.kunden_query.CheckBrowseMode();
    daba.daba_connect.Commit();
    daba.kunden_query.Refresh();
    daba.kunden_query.Locate({QStringLiteral("KNR")}, {knr});
}

TDlg_KundenEdit &TDlg_Kundenliste::Kundendialog() const
{
    // Raises when the creation sequence has not set KundenEdit.
    if (!KundenEdit)
        throw AppError(QStringLiteral("Der Kundendialog ist nicht angelegt."));
    return *KundenEdit;
}

void TDlg_Kundenliste::KundendialogZeigen()
{
    TDlg_KundenEdit &dialog = Kundendialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

bool TDlg_Kundenliste::KundeGeaendert() const
{
    const TDataset &query = Daba().kunden_query;
    // The same test as in the customer dialog: a pending insertion counts as changed.
    return query.Modified() || query.State() == TDatasetState::Insert;
}

void TDlg_Kundenliste::DB_KundenlisteGridDblClick()
{
    // Showing the dialog leaves the current row as it is, so no DarfWechseln check is needed.
    KundendialogZeigen();
}

void TDlg_Kundenliste::BTN_KundeBearbeitenClick()
{
    KundendialogZeigen();
}

void TDlg_Kundenliste::BTN_NeuerKundeClick()
{
    // Only modified data blocks this button. A pending new customer is reused, then shown in the
    // dialog.
    if (Daba().kunden_query.Modified()) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    TDlg_KundenEdit &dialog = Kundendialog();
    if (!dialog.neuerkunde)
        dialog.Init_NeuerKunde();
    KundendialogZeigen();
}

void TDlg_Kundenliste::BTN_KundeLoeschenClick()
{
    // The confirmation question appears over the list, not over the customer dialog.
    Kundendialog().Kunde_Loeschen(this);
}

void TDlg_Kundenliste::BTN_NeuerAuftragClick()
{
    // A pending new customer blocks too, because it is in insert state.
    if (KundeGeaendert()) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    Kundendialog().Auftragdialog().Start_NeuerAuftrag();
}

void TDlg_Kundenliste::DB_KundenlisteGridDrawColumnCell(QPainter *painter, QStyleOptionViewItem &option,
                                                        int row, const TDataField &)
{
    // The current row is taken from the customer query itself.
    const bool selected = row == Daba().kunden_query.RecNo();
    // Row 0 is white, row 1 takes kGerade, and so on; the current row is drawn in kAuswahl.
    painter->fillRect(option.rect, selected ? kAuswahl : ((row + 1) % 2 == 1 ? kUngerade : kGerade));
    option.palette.setColor(QPalette::Active, QPalette::Highlight, kAuswahl);
    option.palette.setColor(QPalette::Inactive, QPalette::Highlight, kAuswahl);
}

void TDlg_Kundenliste::BTN_SchliessenClick()
{
    close();
}
