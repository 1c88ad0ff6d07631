/*
 * Shows and edits the current row of the shared customer query, with that customer's orders in a
 * grid below. The controls are bound to the data sources of Daba() and hold no data of their own.
 * The neuerkunde flag marks a customer that is inserted but not yet stored; while it is set, the
 * order source is disabled and the order actions are refused. Saving a new customer goes through
 * TKundenSatz, which may report another number than the one first given. Closing the dialog asks
 * whether unsaved changes are stored or dropped.
 */
#include "Dlg_KundenEdit.h"

#include "app/Meldung.h"
#include "config/AppEnvironment.h"
#include "customers/KundenSatz.h"
#include "data/Daba.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "platform/AppError.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"
#include "ui_Dlg_KundenEdit.h"

#include <QHeaderView>
#include <QPainter>

namespace {

// Shown when an action needs the customer's data stored first.
const QString kZuerstKundendaten = QStringLiteral("Zuerst Kundendaten speichern!");

// Orders grid: the current row, and the other rows alternating from white on the first.
const QColor kAuswahl(0x71, 0x6F, 0xC6);
const QColor kUngerade(0xFF, 0xFF, 0xFF);
const QColor kGerade(0xFC, 0xFC, 0xFC);

} // namespace

TDlg_KundenEdit::TDlg_KundenEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kundendaten bearbeiten"), QSize(689, 533),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenEdit"), false}),
      ui(std::make_unique<Ui::TDlg_KundenEdit>())
{
    // The form must be set up before AddButtons, because AddGridButton places buttons on the
    // parent of the form's grid.
    ui->setupUi(addEditArea(QRect(8, 8, 673, 457)));
    AddButtons();
    BindControls();
}

TDlg_KundenEdit::~TDlg_KundenEdit()
{
    // The callback captures this, so it is cleared before the dialog goes away. m_kunden is a
    // QPointer, so a query already destroyed is skipped.
    if (m_kunden)
        m_kunden->OnEditEmpty = nullptr;
}

void TDlg_KundenEdit::AddButtons()
{
    BTN_NeuerKunde = addBottomButton(QStringLiteral("BTN_NeuerKunde"), QStringLiteral("Neuer Kunde"),
                                     QRect(10, 10, 160, 40));
    BTN_KundeSpeichern = addBottomButton(QStringLiteral("BTN_KundeSpeichern"),
                                         QStringLiteral("Kunde speichern"), QRect(180, 10, 160, 40));
    BTN_KundeLoeschen = addBottomButton(QStringLiteral("BTN_KundeLoeschen"), QStringLiteral("Kunde löschen"),
                                        QRect(350, 10, 160, 40));
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(519, 10, 160, 40));
    // The two order buttons are made like bottom buttons and then moved onto the grid's panel by
    // AddGridButton.
    BTN_AuftragBearbeiten = AddGridButton(QStringLiteral("BTN_AuftragBearbeiten"),
                                          QStringLiteral("Auftrag bearb."), QRect(346, 403, 150, 40));
    BTN_NeuerAuftrag = AddGridButton(QStringLiteral("BTN_NeuerAuftrag"), QStringLiteral("Neuer Auftrag"),
                                     QRect(507, 403, 150, 40));
    // The buttons never take the focus: a focused edit keeps its typed text until the row is posted.
    for (FlatButton *button : {BTN_NeuerKunde, BTN_KundeSpeichern, BTN_KundeLoeschen, BTN_Schliessen,
                               BTN_AuftragBearbeiten, BTN_NeuerAuftrag})
        button->setFocusPolicy(Qt::NoFocus);

    connect(BTN_NeuerKunde, &FlatButton::clicked, this, Guarded([this] { BTN_NeuerKundeClick(); }));
    connect(BTN_KundeSpeichern, &FlatButton::clicked, this, Guarded([this] { BTN_KundeSpeichernClick(); }));
    connect(BTN_KundeLoeschen, &FlatButton::clicked, this, Guarded([this] { BTN_KundeLoeschenClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
    connect(BTN_AuftragBearbeiten, &FlatButton::clicked, this,
            Guarded([this] { BTN_AuftragBearbeitenClick(); }));
    connect(BTN_NeuerAuftrag, &FlatButton::clicked, this, Guarded([this] { BTN_NeuerAuftragClick(); }));
    connect(ui->DB_AuftragGrid, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { DB_AuftragGridDblClick(); }));
}

// A button of the common look under the orders grid.
FlatButton *TDlg_KundenEdit::AddGridButton(const QString &name, const QString &caption, const QRect &geometry)
{
    FlatButton *button = addBottomButton(name, caption, geometry);
    // setParent takes the button out of the bottom bar and leaves it hidden. The geometry is
    // applied again so it counts in the new parent's coordinates, and show makes the button
    // visible once more.
    button->setParent(ui->DB_AuftragGrid->parentWidget());
    button->setGeometry(geometry);
    button->show();
    return button;
}

void TDlg_KundenEdit::BindControls()
{
    TDaba &daba = Daba();
    // Pairs of edit and field name of the customer data source.
    const std::pair<TDBLineEdit *, const char *> edits[] = {
        {ui->DBED_Kundennummer, "KNR"}, {ui->DBED_Anrede, "ANREDE"}, {ui->DBED_Titel, "TITEL"},
        {ui->DBED_Vorname, "VORNAME"},  {ui->DBED_Name, "NAME"},     {ui->DBED_Strasse, "STRASSE"},
        {ui->DBED_PLZ, "PLZ"},          {ui->DBED_Ort, "ORT"},       {ui->DBED_TelefonPrivat, "TELPRIVAT"},
        {ui->DBED_Mobil, "MOBIL"},      {ui->DBED_Email, "EMAIL"},
    };
    for (const auto &[edit, field] : edits) {
        edit->SetDataSource(&daba.kunden_datasource);
        edit->SetDataField(QString::fromLatin1(field));
    }
    // The customer number can only be shown, not typed: it comes from the number range.
    ui->DBED_Kundennummer->SetShowOnly(true);
    ui->DBME_Bemerkung->SetDataSource(&daba.kunden_datasource);
    ui->DBME_Bemerkung->SetDataField(QStringLiteral("BEMERKUNG"));
    // Typing into the empty form (a new shop's first customer) starts a proper new customer: a row
    // without its number from the range, its admission date and its flags is never stored.
    m_kunden = &daba.kunden_query;
    m_kunden->OnEditEmpty = [this] { Init_NeuerKunde(); };

    TDBGrid *grid = ui->DB_AuftragGrid;
    grid->SetDataSource(&daba.auftrag_datasource);
    // Pairs of field name and column title; their order is the column order that the widths below
    // follow.
    grid->SetColumns({{QStringLiteral("ANR"), QStringLiteral("AuftrNr")},
                      {QStringLiteral("BRILLENART"), QStringLiteral("Brillenart")},
                      {QStringLiteral("AUFTRAGDATUM"), QStringLiteral("Datum")}});
    // The date column one pixel wider than designed: a date such as 14.03.2024 needs it in Tahoma.
    const int widths[] = {57, 147, 72};
    // Index 0 to 2 of widths match the three columns set just above, in order.
    for (int column = 0; column < 3; ++column)
        grid->setColumnWidth(column, widths[column]);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->SetDrawColumnCell(
        [this](QPainter *painter, QStyleOptionViewItem &option, int row, const TDataField &field) {
            DB_AuftragGridDrawColumnCell(painter, option, row, field);
        });
}

void TDlg_KundenEdit::SetNeuerKunde(bool neu)
{
    // With the order source disabled, the orders grid shows nothing for a customer that has no
    // stored row yet.
    neuerkunde = neu;
    Daba().auftrag_datasource.SetEnabled(!neu);
}

bool TDlg_KundenEdit::KundeGeaendert() const
{
    const TDataset &query = Daba().kunden_query;
    // A row just inserted counts as changed even before anything is typed into it.
    return query.Modified() || query.State() == TDatasetState::Insert;
}

void TDlg_KundenEdit::Check_NextKundennummer()
{
    TFreeNumbers::Check_NextKundennummer(Nummernkreis(), Daba().kunden_query, Daba().daba_connect);
}

void TDlg_KundenEdit::Init_NeuerKunde()
{
    // The flag is set only after the insertion succeeded; if the insertion raises, neuerkunde
    // stays as it was.
    TKundenSatz::NeuerKunde_Einfuegen(Daba(), Nummernkreis());
    SetNeuerKunde(true);
}

void TDlg_KundenEdit::BTN_NeuerKundeClick()
{
    // Unsaved customer edits are checked first, then unsaved order edits. Only then is a new
    // customer started.
    if (Daba().kunden_query.Modified()) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    if (Daba().auftrag_query.Modified()) {
        Meldung_Info(this, QStringLiteral("Zuerst Auftragsdaten speichern!"));
        return;
    }
    // A new customer that is already pending is kept rather than inserted a second time.
    if (neuerkunde)
        return;
    Init_NeuerKunde();
}

void TDlg_KundenEdit::BTN_KundeSpeichernClick()
{
    // Checks the edit's visible text, so a name that was typed but not yet posted counts.
    if (ui->DBED_Name->text().isEmpty()) {
        Meldung_Info(this, QStringLiteral("Zuerst Kundenname eingeben!"));
        return;
    }
    TDaba &daba = Daba();
    // An existing customer is put into edit state when it is only browsed, so that Post always
    // runs on a row being edited. The commit follows Post.
    if (!neuerkunde) {
        if (daba.kunden_query.State() == TDatasetState::Browse)
            daba.kunden_query.Edit();
        daba.kunden_query.Post();
        daba.daba_connect.Commit();
        return;
    }
    // genommen is 0 when the customer kept the number it was given; otherwise it holds the number
    // the customer was stored under.
    const int genommen = TKundenSatz::NeuerKunde_Posten(daba, Nummernkreis());
    daba.daba_connect.Commit();
    // The flag is cleared only after the commit, so a commit that raises leaves the customer still
    // pending.
    SetNeuerKunde(false);
    // The number range file learns the number that was actually stored, read back from the KNR
    // field.
    TNummernkreisFile::KundennummerVerbraucht(Nummernkreis(), daba.kunden_queryKNR->AsInteger());
    if (genommen != 0)
        Meldung_Info(this,
                     QStringLiteral("Die Kundennummer war inzwischen vergeben. Der Kunde wurde unter der "
                                    "Kundennummer %1 gespeichert.")
                         .arg(genommen));
}

void TDlg_KundenEdit::Kunde_Speichern_Mustermann()
{
    // A typed name is kept; only an empty one is replaced before the normal save, which checks the
    // name again.
    if (ui->DBED_Name->text().isEmpty())
        Daba().kunden_queryNAME->SetAsString(QStringLiteral("Mustermann"));
    BTN_KundeSpeichernClick();
}

void TDlg_KundenEdit::BTN_KundeLoeschenClick()
{
    Kunde_Loeschen(this);
}

void TDlg_KundenEdit::Kunde_Loeschen(const QWidget *asking)
{
    // Nothing changes unless the question is answered positively; it is shown over the window that
    // asked.
    if (!Meldung_Frage(asking, TMsgDlgType::mtWarning,
                       QStringLiteral("Soll der Kunde wirklich gelöscht werden?")))
        return;
    TDaba &daba = Daba();
    // A row still being inserted has nothing stored, so it is cancelled and nothing is committed.
    // A stored row is deleted and the deletion committed.
    if (daba.kunden_query.State() == TDatasetState::Insert) {
        daba.kunden_query.Cancel();
    } else {
        daba.kunden_query.Delete();
        daba.daba_connect.Commit();
    }
    // After either path no new customer is pending any more.
    if (neuerkunde)
        SetNeuerKunde(false);
}

void TDlg_KundenEdit::NeuerKundeVerwerfen()
{
    // Only a pending insertion is dropped; a stored customer is never touched here.
    if (Daba().kunden_query.State() == TDatasetState::Insert)
        Daba().kunden_query.Cancel();
    // The flag is cleared even when no insertion was pending.
    SetNeuerKunde(false);
}

void TDlg_KundenEdit::FormClose()
{
    TDaba &daba = Daba();
    // Changed and answered yes: stored, as Mustermann if there is no name. Changed and no: a new
    // customer is dropped, while an existing customer only loses its edits. Unchanged with the
    // flag set: the pending customer is dropped.
    if (KundeGeaendert()) {
        if (Meldung_Frage(this, TMsgDlgType::mtInformation,
                          QStringLiteral("Sollen die Kundendaten gespeichert werden?"))) {
            Kunde_Speichern_Mustermann();
        } else if (neuerkunde) {
            NeuerKundeVerwerfen();
        } else {
            daba.kunden_query.Cancel();
        }
    } else if (neuerkunde) {
        NeuerKundeVerwerfen();
    }
}

TDlg_AuftragEdit &TDlg_KundenEdit::Auftragdialog() const
{
    // Raises when the creation sequence has not set AuftragEdit.
    if (!AuftragEdit)
        throw AppError(QStringLiteral("Der Auftragsdialog ist nicht angelegt."));
    return *AuftragEdit;
}

void TDlg_KundenEdit::AuftragZeigen()
{
    TDlg_AuftragEdit &dialog = Auftragdialog();
    // Show, raise and activate bring the order dialog to the front even when it is already open.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TDlg_KundenEdit::BTN_NeuerAuftragClick()
{
    // Uses KundeGeaendert, so a pending new customer, which is in insert state, blocks a new order
    // too.
    if (KundeGeaendert()) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    Auftragdialog().Start_NeuerAuftrag();
}

void TDlg_KundenEdit::BTN_AuftragBearbeitenClick()
{
    // Only a pending new customer is refused here. An existing customer with unsaved edits may
    // still open its orders.
    if (neuerkunde) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    AuftragZeigen();
}

void TDlg_KundenEdit::DB_AuftragGridDblClick()
{
    // A double-click while a new customer is pending is ignored without a message.
    if (!neuerkunde)
        AuftragZeigen();
}

void TDlg_KundenEdit::DB_AuftragGridDrawColumnCell(QPainter *painter, QStyleOptionViewItem &option, int row,
                                                   const TDataField &)
{
    // When the source has no dataset, no row counts as selected.
    const TDataset *orders = Daba().auftrag_datasource.DataSet();
    const bool selected = orders && row == orders->RecNo();
    // Row 0 gives (0+1)%2 == 1 and is drawn white; row 1 gives 0 and takes kGerade; the current
    // row overrides both with kAuswahl.
    const QColor background = selected ? kAuswahl : ((row + 1) % 2 == 1 ? kUngerade : kGerade);
    painter->fillRect(option.rect, background);
    // The selection keeps its colour also while the grid has no focus.
    option.palette.setColor(QPalette::Active, QPalette::Highlight, kAuswahl);
    option.palette.setColor(QPalette::Inactive, QPalette::Highlight, kAuswahl);
}

void TDlg_KundenEdit::BTN_SchliessenClick()
{
    close();
}
