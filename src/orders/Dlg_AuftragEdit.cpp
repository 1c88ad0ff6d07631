/*
 * Edits the current record of the shared order query through data-bound edits and combo boxes, and
 * shows the customer's number and names beside it. A new order starts in Start_NeuerAuftrag, which
 * inserts it through TAuftragSatz and sets neuerauftrag. Saving posts the order, moving it to a
 * free number when another workstation took its own, commits, and only then marks the number used
 * in the counter file. A move of the customer cursor can also store a pending new order: the query
 * calls BeiVerschiebungPosten, which keeps any substituted number in m_beiVerschiebungGenommen,
 * and its movePosted signal then runs NachVerschiebungGespeichert to finish the same way. Closing,
 * deleting and printing all read neuerauftrag.
 */
#include "Dlg_AuftragEdit.h"

#include "app/Meldung.h"
#include "config/AppEnvironment.h"
#include "config/Mandant.h"
#include "data/Daba.h"
#include "masterlists/MasterLists.h"
#include "orders/AuftragSatz.h"
#include "orders/Brillenpass.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "orders/Refraktion.h"
#include "platform/AppError.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
#include "print/Dlg_Druckvorschau.h"
#include "qr/Dlg_QRCode.h"
#include "ui_Dlg_AuftragEdit.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace {

// Shown both when a new order is refused over unsaved changes and when printing is refused.
const QString kZuerstAuftragsdaten = QStringLiteral("Zuerst Auftragsdaten speichern!");
const QString kZuerstKundendaten = QStringLiteral("Zuerst Kundendaten speichern!");

// The picture beside the order header: a pair of spectacles.
QPixmap brillenBild()
{
    // Drawn in code on a transparent 80 by 80 pixmap.
    QPixmap bild(80, 80);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x66), 4));
    painter.setBrush(QColor(0xB0, 0xD8, 0xF0, 0x90));
    painter.drawEllipse(QRectF(6, 28, 28, 24));
    painter.drawEllipse(QRectF(46, 28, 28, 24));
    QPainterPath steg;
    steg.moveTo(34, 38);
    steg.quadTo(40, 32, 46, 38);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(steg);
    painter.drawLine(QPointF(6, 38), QPointF(1, 32));
    painter.drawLine(QPointF(74, 38), QPointF(79, 32));
    return bild;
}

// An empty value leaves the field as it was; only values that came out of the conversion are
// written.
void setzen(TDataField &field, const std::optional<float> &wert)
{
    if (wert)
        field.SetAsFloat(double(*wert));
}

} // namespace

// The order matters: AddButtons puts two buttons into groups that setupUi creates, and
// GlaswerteButtonZeigen needs the button that AddButtons creates.
TDlg_AuftragEdit::TDlg_AuftragEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Brillenauftrag bearbeiten"), QSize(859, 473),
                  {TAppEnvironment::Get_AuftragINIDateiname(), QStringLiteral("SettingsAuftragEdit"), false}),
      ui(std::make_unique<Ui::TDlg_AuftragEdit>())
{
    ui->setupUi(addEditArea(QRect(8, 8, 843, 397)));
    ui->IMG_Auftrag->setPixmap(brillenBild());
    AddButtons();
    BindControls();
    BindSelectionFields();
    Init_Glaswerte();
    GlaswerteButtonZeigen(false);
}

TDlg_AuftragEdit::~TDlg_AuftragEdit()
{
    // Unhooks the query so that a later move does not call into a destroyed dialog; the QPointer
    // is null when the query was destroyed first.
    if (m_auftraege)
        m_auftraege->PostAtMove = nullptr;
}

void TDlg_AuftragEdit::AddButtons()
{
    const auto unten = [this](const char *name, const char *caption, int x) {
        return addBottomButton(QString::fromLatin1(name), QString::fromUtf8(caption), QRect(x, 10, 160, 40));
    };
    BTN_AuftragSpeichern = unten("BTN_AuftragSpeichern", "Auftrag speichern", 10);
    BTN_AuftragLoeschen = unten("BTN_AuftragLoeschen", "Auftrag löschen", 178);
    BTN_QRCode = unten("BTN_QRCode", "QR-Code für Brillenpass", 346);
    BTN_Drucken = unten("BTN_Drucken", "Drucken", 514);
    BTN_Schliessen = unten("BTN_Schliessen", "Schliessen", 682);

    // Created like a bottom button and then moved into the group. The geometry is set again
    // relative to the group, and show is needed because a widget becomes invisible when its parent
    // changes.
    const auto imFeld = [this](const char *name, const char *caption, QWidget *group, const QRect &geometry) {
        FlatButton *button = addBottomButton(QString::fromLatin1(name), QString::fromUtf8(caption), geometry);
        button->setParent(group);
        button->setGeometry(geometry);
        button->show();
        return button;
    };
    BTN_Zylinder = imFeld("BTN_Zylinder", "+/- Zylinder", ui->GRP_Refraktion, QRect(686, 17, 130, 44));
    BTN_GlaswerteUebernehmen =
        imFeld("BTN_GlaswerteUebernehmen", "Glaswerte übernehmen", ui->GRP_Bemerkung, QRect(666, 9, 150, 44));

    // The buttons never take the focus: the focused edit keeps its text, and "+/- Zylinder" reads
    // what the edits show at that moment.
    for (FlatButton *button : {BTN_AuftragSpeichern, BTN_AuftragLoeschen, BTN_QRCode, BTN_Drucken,
                               BTN_Schliessen, BTN_Zylinder, BTN_GlaswerteUebernehmen})
        button->setFocusPolicy(Qt::NoFocus);

    connect(BTN_AuftragSpeichern, &FlatButton::clicked, this,
            Guarded([this] { BTN_AuftragSpeichernClick(); }));
    connect(BTN_AuftragLoeschen, &FlatButton::clicked, this, Guarded([this] { BTN_AuftragLoeschenClick(); }));
    connect(BTN_QRCode, &FlatButton::clicked, this, Guarded([this] { BTN_QRCodeClick(); }));
    connect(BTN_Drucken, &FlatButton::clicked, this, Guarded([this] { BTN_DruckenClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
    connect(BTN_Zylinder, &FlatButton::clicked, this, Guarded([this] { BTN_ZylinderClick(); }));
    connect(BTN_GlaswerteUebernehmen, &FlatButton::clicked, this,
            Guarded([this] { BTN_GlaswerteUebernehmenClick(); }));
}

void TDlg_AuftragEdit::BindControls()
{
    TDaba &daba = Daba();
    const std::pair<TDBLineEdit *, const char *> auftrag[] = {
        {ui->DBED_Auftragnummer, "ANR"},
        {ui->DBED_Auftragdatum, "AUFTRAGDATUM"},
        {ui->DBED_SPHR, "SPHR"},
        {ui->DBED_CYLR, "CYLR"},
        {ui->DBED_ACHSER, "ACHSER"},
        {ui->DBED_ADDR, "ADDR"},
        {ui->DBED_PDR, "NPDR"},
        {ui->DBED_HOEHER, "NTHR"},
        {ui->DBED_VISUSR, "VISUSR"},
        {ui->DBED_HSAR, "HSAR"},
        {ui->DBED_SPHL, "SPHL"},
        {ui->DBED_CYLL, "CYLL"},
        {ui->DBED_ACHSEL, "ACHSEL"},
        {ui->DBED_ADDL, "ADDL"},
        {ui->DBED_PDL, "NPDL"},
        {ui->DBED_HOEHEL, "NTHL"},
        {ui->DBED_VISUSL, "VISUSL"},
        {ui->DBED_HSAL, "HSAL"},
        {ui->DBED_GlasIndexR, "GLASINDEXR"},
        {ui->DBED_GlasIndexL, "GLASINDEXL"},
        {ui->DBED_GlasfarbeR, "GLASFARBER"},
        {ui->DBED_GlasfarbeL, "GLASFARBEL"},
        {ui->DBED_GlasGroesseR, "GLASGROESR"},
        {ui->DBED_GlasGroesseL, "GLASGROESL"},
        {ui->DBED_Fassungfarbe, "FASSUNGFARBE"},
        {ui->DBED_Fassunggroesse, "FASSUNGGROESSE"},
    };
    for (const auto &[edit, field] : auftrag) {
        edit->SetDataSource(&daba.auftrag_datasource);
        edit->SetDataField(QString::fromLatin1(field));
    }
    // The number comes from the order counter, never from typing.
    ui->DBED_Auftragnummer->SetShowOnly(true);
    ui->DBED_Bemerkung->SetDataSource(&daba.auftrag_datasource);
    ui->DBED_Bemerkung->SetDataField(QStringLiteral("BEMERKUNG"));

    const std::pair<TDBLineEdit *, const char *> kunde[] = {
        {ui->DBED_Kundennummer, "KNR"}, {ui->DBED_Kundenvorname, "VORNAME"}, {ui->DBED_Kundenname, "NAME"}};
    for (const auto &[edit, field] : kunde) {
        edit->SetDataSource(&daba.kunden_datasource);
        edit->SetDataField(QString::fromLatin1(field));
        // Customer data is only shown; the dialog never changes the customer record.
        edit->SetShowOnly(true);
    }

    // Sign colouring of every value edit but the two axes.
    for (QLineEdit *edit : {ui->DBED_SPHR, ui->DBED_SPHL, ui->DBED_CYLR, ui->DBED_CYLL, ui->DBED_ADDR,
                            ui->DBED_ADDL, ui->DBED_PDR, ui->DBED_PDL, ui->DBED_HOEHER, ui->DBED_HOEHEL,
                            ui->DBED_VISUSR, ui->DBED_VISUSL, ui->DBED_HSAR, ui->DBED_HSAL}) {
        connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit] { DBED_Change(edit); }));
        // Colours each edit once now, so a text already shown gets its colour before any change.
        DBED_Change(edit);
    }

    // A move of the customer cursor posts and commits a pending new order; it is stored then.
    connect(&daba.auftrag_query, &TDataset::movePosted, this,
            Guarded([this] { NachVerschiebungGespeichert(); }));
    m_auftraege = &daba.auftrag_query;
    // BeiVerschiebungPosten leaves a substituted number in m_beiVerschiebungGenommen for the
    // movePosted slot connected above; the destructor removes this hook again through m_auftraege.
    m_auftraege->PostAtMove = [this] { BeiVerschiebungPosten(); };
}

// Red for a negative value while it is typed; the test raises nothing, so a half-typed text never
// interrupts the typing.
void TDlg_AuftragEdit::DBED_Change(QLineEdit *edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, TRefraktion::Is_Negativ(edit->text()) ? Qt::red : Qt::black);
    edit->setPalette(palette);
}

// ---- Selection fields ----------------------------------------------------------------------------

void TDlg_AuftragEdit::BindSelectionFields()
{
    TDaba &daba = Daba();
    const std::pair<TDBComboBox *, const char *> boxes[] = {
        {ui->DBCBX_Brillenart, "BRILLENART"},
        {ui->DBCBX_Glashersteller, "GLASHERSTELLER"},
        {ui->DBCBX_GlasBezeichR, "GLASBEZEICHR"},
        {ui->DBCBX_GlasBezeichL, "GLASBEZEICHL"},
        {ui->DBCBX_GlasVerguetungR, "GLASVERGUETR"},
        {ui->DBCBX_GlasVerguetungL, "GLASVERGUETL"},
        {ui->DBCBX_Fassunglieferant, "FASSUNGLIEFERANT"},
        {ui->DBCBX_Fassunglinie, "FASSUNGLINIE"},
        {ui->DBCBX_Fassungmodell, "FASSUNGMODELL"},
    };
    for (const auto &[box, field] : boxes) {
        box->SetDataSource(&daba.auftrag_datasource);
        box->SetDataField(QString::fromLatin1(field));
        box->SetEnterMovesOn(true);
    }

    // The list is looked up through the member pointer each time a text is missing, not at binding
    // time; a list that is not loaded at that moment is simply not extended. Every box in also is
    // refilled together.
    const auto wachsen = [this](TDBComboBox *box, std::unique_ptr<TMasterList> TMasterLists::*list,
                                std::vector<TDBComboBox *> also) {
        connect(box, &TDBComboBox::notInList, this, Guarded([this, box, list, also] {
                    // The lists live from the start-up to the main window's end.
                    if (TMasterList *liste = (MasterLists().*list).get())
                        ListeErweitern(box, *liste, also);
                }));
    };
    wachsen(ui->DBCBX_Brillenart, &TMasterLists::BrillenartListe, {ui->DBCBX_Brillenart});
    wachsen(ui->DBCBX_Glashersteller, &TMasterLists::GHerstellerListe, {ui->DBCBX_Glashersteller});
    // Each box of a pair is bound with both boxes, so a lens name added on the right is offered on
    // the left at once.
    for (TDBComboBox *box : {ui->DBCBX_GlasBezeichR, ui->DBCBX_GlasBezeichL})
        wachsen(box, &TMasterLists::GBezeichnungListe, {ui->DBCBX_GlasBezeichR, ui->DBCBX_GlasBezeichL});
    for (TDBComboBox *box : {ui->DBCBX_GlasVerguetungR, ui->DBCBX_GlasVerguetungL})
        wachsen(box, &TMasterLists::GVerguetungListe, {ui->DBCBX_GlasVerguetungR, ui->DBCBX_GlasVerguetungL});
    wachsen(ui->DBCBX_Fassunglieferant, &TMasterLists::FHerstellerListe, {ui->DBCBX_Fassunglieferant});
    wachsen(ui->DBCBX_Fassunglinie, &TMasterLists::FLinieListe, {ui->DBCBX_Fassunglinie});
    wachsen(ui->DBCBX_Fassungmodell, &TMasterLists::FModellListe, {ui->DBCBX_Fassungmodell});
}

void TDlg_AuftragEdit::FillSelectionFields()
{
    const TMasterLists &lists = MasterLists();
    const std::pair<TDBComboBox *, const TMasterList *> boxes[] = {
        {ui->DBCBX_Brillenart, lists.BrillenartListe.get()},
        {ui->DBCBX_Glashersteller, lists.GHerstellerListe.get()},
        {ui->DBCBX_GlasBezeichR, lists.GBezeichnungListe.get()},
        {ui->DBCBX_GlasBezeichL, lists.GBezeichnungListe.get()},
        {ui->DBCBX_GlasVerguetungR, lists.GVerguetungListe.get()},
        {ui->DBCBX_GlasVerguetungL, lists.GVerguetungListe.get()},
        {ui->DBCBX_Fassunglieferant, lists.FHerstellerListe.get()},
        {ui->DBCBX_Fassunglinie, lists.FLinieListe.get()},
        {ui->DBCBX_Fassungmodell, lists.FModellListe.get()},
    };
    // A list that is not loaded leaves its box empty rather than failing.
    for (const auto &[box, list] : boxes)
        box->SetItems(list ? list->items() : QStringList());
}

// A text typed that the list does not offer joins the list and its file at once, whatever becomes of
// the order. The boxes keep their old entries when the file cannot be written.
void TDlg_AuftragEdit::ListeErweitern(TDBComboBox *box, TMasterList &list,
                                      const std::vector<TDBComboBox *> &boxes)
{
    list.append(box->currentText());
    list.save();
    for (TDBComboBox *each : boxes)
        each->SetItems(list.items());
}

// ---- Life cycle ----------------------------------------------------------------------------------

void TDlg_AuftragEdit::FormShow()
{
    // Filled on every show, so entries added since the dialog was last shown are offered.
    FillSelectionFields();
}

bool TDlg_AuftragEdit::AuftragGeaendert() const
{
    const TDataset &query = Daba().auftrag_query;
    // An inactive query counts as unchanged; a record being inserted counts as changed even before
    // anything is typed.
    return query.Active() && (query.Modified() || query.State() == TDatasetState::Insert);
}

void TDlg_AuftragEdit::NeuenAuftragVerwerfen()
{
    // Cancels only while the record is still being inserted; the flag is cleared either way.
    if (Daba().auftrag_query.State() == TDatasetState::Insert)
        Daba().auftrag_query.Cancel();
    neuerauftrag = false;
}

void TDlg_AuftragEdit::FormClose()
{
    // Changed data is saved when the user agrees; otherwise a new order is dropped and an existing
    // one is cancelled.
    if (AuftragGeaendert()) {
        if (Meldung_Frage(this, TMsgDlgType::mtInformation,
                          QStringLiteral("Sollen die Auftragsdaten gespeichert werden?")))
            BTN_AuftragSpeichernClick();
        else if (neuerauftrag)
            NeuenAuftragVerwerfen();
        else
            Daba().auftrag_query.Cancel();
    } else if (neuerauftrag) {
        // An untouched new order is dropped as well, so closing never leaves an empty order
        // pending.
        NeuenAuftragVerwerfen();
    }
    // The take-over offer belongs to one new order, so the button goes with every close.
    GlaswerteButtonZeigen(false);
}

void TDlg_AuftragEdit::BTN_SchliessenClick()
{
    close();
}

// ---- New order and save --------------------------------------------------------------------------

void TDlg_AuftragEdit::Start_NeuerAuftrag()
{
    // A pending new order is shown again rather than inserted a second time.
    if (!neuerauftrag) {
        if (Daba().kunden_query.IsEmpty()) {
            Meldung_Info(this, QStringLiteral("Zuerst einen Kunden anlegen!"));
            return;
        }
        // The move to the customer's last order would store or drop what is being typed.
        if (AuftragGeaendert()) {
            Meldung_Info(this, kZuerstAuftragsdaten);
            // The dialog is still shown, so the changed order can be saved there.
            show();
            return;
        }
        // The values are read before the insert: reading moves the order cursor to the customer's
        // last order, which after the insert would move it off the new record.
        Glaswerte_Aus_Kundenauftrag_Laden();
        TAuftragSatz::NeuerAuftrag_Einfuegen(Daba(), Nummernkreis());
        neuerauftrag = true;
    }
    show();
    raise();
    activateWindow();
}

void TDlg_AuftragEdit::Check_NextAuftragsnummer()
{
    TFreeNumbers::Check_NextAuftragsnummer(Nummernkreis(), Daba().daba_connect);
}

void TDlg_AuftragEdit::Auftrag_Neu_Anlegen()
{
    TAuftragSatz::Auftrag_Neu_Anlegen(Daba(), Nummernkreis(), Glaswerte);
    glaswertevorhanden = false;
}

void TDlg_AuftragEdit::BTN_AuftragSpeichernClick()
{
    TDaba &daba = Daba();
    // An order belongs to a stored customer: a pending new customer has no row to point to yet.
    if (daba.kunden_query.IsEmpty() || daba.kunden_query.State() == TDatasetState::Insert) {
        Meldung_Info(this, kZuerstKundendaten);
        return;
    }
    // The focused edit still holds what is being typed; the button takes no focus.
    daba.auftrag_datasource.UpdateRecord();
    // A record without number, typed into the empty form, first becomes a numbered new order and
    // is then saved as a new order.
    if (daba.auftrag_queryANR->AsString().isEmpty()) {
        Auftrag_Neu_Anlegen();
        neuerauftrag = true;
    }
    // A new order is already in insert state; an existing one is put into edit so that the
    // customer number below can be written.
    if (!neuerauftrag)
        daba.auftrag_query.Edit();
    // The order is tied to the current customer on every save.
    daba.auftrag_queryKNR->SetAsInteger(daba.kunden_queryKNR->AsInteger());
    int genommen = 0;
    if (neuerauftrag)
        genommen = TAuftragSatz::NeuerAuftrag_Posten(daba, Nummernkreis());
    else
        daba.auftrag_query.Post();
    // The commit follows the post. If either throws, the lines below never run, so the counter
    // file marks no number that was not stored.
    daba.daba_connect.Commit();
    GlaswerteButtonZeigen(false);
    if (neuerauftrag) {
        neuerauftrag = false;
        // The number is read after the post, so it is the one actually taken, including a
        // substitute forced by another workstation.
        TNummernkreisFile::AuftragsnummerVerbraucht(Nummernkreis(), daba.auftrag_queryANR->AsInteger());
    }
    // Reported only once everything is stored and the flag is cleared.
    GenommenMelden(genommen);
}

void TDlg_AuftragEdit::GenommenMelden(int genommen)
{
    // A value of 0 means the first post passed and the order kept its number.
    if (genommen != 0)
        Meldung_Info(this,
                     QStringLiteral("Die Auftragsnummer war inzwischen vergeben. Der Auftrag wurde unter der "
                                    "Auftragsnummer %1 gespeichert.")
                         .arg(genommen));
}

// A move stores a pending new order as "Auftrag speichern" would: a number that another workstation
// used meanwhile gives way to the next free one.
void TDlg_AuftragEdit::BeiVerschiebungPosten()
{
    TDaba &daba = Daba();
    // Only a pending new order still in insert state needs the number handling; everything else is
    // posted plainly, and the result waits for the movePosted slot.
    if (neuerauftrag && daba.auftrag_query.State() == TDatasetState::Insert)
        m_beiVerschiebungGenommen = TAuftragSatz::NeuerAuftrag_Posten(daba, Nummernkreis());
    else
        daba.auftrag_query.Post();
}

// A move of the customer cursor has stored the pending new order: its number is used now.
void TDlg_AuftragEdit::NachVerschiebungGespeichert()
{
    // A move that posted an existing order leaves the counter file as it is.
    if (!neuerauftrag)
        return;
    neuerauftrag = false;
    GlaswerteButtonZeigen(false);
    // Read and reset in one step, so a later move cannot report the same number again.
    const int genommen = std::exchange(m_beiVerschiebungGenommen, 0);
    TNummernkreisFile::AuftragsnummerVerbraucht(Nummernkreis(), Daba().auftrag_queryANR->AsInteger());
    GenommenMelden(genommen);
}

void TDlg_AuftragEdit::BTN_AuftragLoeschenClick()
{
    if (!Meldung_Frage(this, TMsgDlgType::mtWarning,
                       QStringLiteral("Soll der Auftrag wirklich gelöscht werden?")))
        return;
    TDaba &daba = Daba();
    if (daba.auftrag_query.State() == TDatasetState::Insert) {
        // A new order never saved, or a record without number: dropped without touching the database.
        daba.auftrag_query.Cancel();
    } else if (!daba.auftrag_queryANR->AsString().isEmpty()) {
        daba.auftrag_query.Delete();
        daba.daba_connect.Commit();
    }
    // The flag and the button are reset whichever branch ran, including when nothing was deleted.
    neuerauftrag = false;
    GlaswerteButtonZeigen(false);
}

// ---- QR code and printing ------------------------------------------------------------------------

QString TDlg_AuftragEdit::Make_BrillenpassText() const
{
    // The licence code serves as the passport's user name.
    return TBrillenpass::Make_BrillenpassText(Daba().auftrag_query, Daba().kunden_query,
                                              AppEnvironment().Get_Lizenzcode());
}

void TDlg_AuftragEdit::BTN_QRCodeClick()
{
    // Both windows are set from outside after construction, so a missing one is reported as an
    // error rather than dereferenced.
    if (!QRCode)
        throw AppError(QStringLiteral("Das QR-Code-Fenster ist nicht angelegt."));
    QRCode->QRCode_Text = Make_BrillenpassText();
    QRCode->exec();
}

void TDlg_AuftragEdit::BTN_DruckenClick()
{
    // Printing works on stored data only: a new or changed order must be saved first.
    if (neuerauftrag || AuftragGeaendert()) {
        Meldung_Info(this, kZuerstAuftragsdaten);
        return;
    }
    if (!QRCode || !Druckvorschau)
        throw AppError(QStringLiteral("Die Druckvorschau ist nicht angelegt."));
    // The sheet carries the company's letterhead: refused while the company file cannot be read.
    Mandant().Check_Gelesen();
    QRCode->QRCode_Text = Make_BrillenpassText();
    // The QR image is drawn into the preview's bitmap before the sheet is prepared, so the sheet
    // carries the current passport.
    QRCode->Make_QRCode(Druckvorschau->QRCodeBitmap);
    Druckvorschau->Auswahl_Vorbereiten();
    Druckvorschau->Drucken_Modus = 2;
    Druckvorschau->Drucken_Rechnung();
    // An open preview is refreshed in place rather than shown again.
    if (!Druckvorschau->isVisible())
        Druckvorschau->show();
}

// ---- Refraction and lens values ------------------------------------------------------------------

void TDlg_AuftragEdit::Init_Glaswerte()
{
    TGlaswerte::Init_Glaswerte(Glaswerte);
    glaswertevorhanden = false;
}

void TDlg_AuftragEdit::Fill_Glaswerte()
{
    // Reads from the current order record, so the cursor must already be on the order wanted.
    TGlaswerte::Fill_Glaswerte(Glaswerte, Daba().auftrag_query);
    glaswertevorhanden = true;
}

void TDlg_AuftragEdit::Get_Glaswerte()
{
    // Hands the remembered values to TGlaswerte together with the order query; in this file only
    // the take-over button calls it.
    TGlaswerte::Get_Glaswerte(Glaswerte, Daba().auftrag_query);
}

void TDlg_AuftragEdit::Glaswerte_Aus_Kundenauftrag_Laden()
{
    Init_Glaswerte();
    // The values are an offer: when they cannot be read, the new order simply goes without it.
    try {
        TDataset &auftraege = Daba().auftrag_query;
        if (!auftraege.IsEmpty()) {
            // The last record of the order query is taken as the customer's latest order.
            auftraege.Last();
            Fill_Glaswerte();
        }
    } catch (const AppError &) {
        // Reset, so that values read only in part are not offered.
        Init_Glaswerte();
    }
    // The button appears only when values were actually read.
    GlaswerteButtonZeigen(glaswertevorhanden);
}

void TDlg_AuftragEdit::GlaswerteButtonZeigen(bool zeigen)
{
    BTN_GlaswerteUebernehmen->setEnabled(zeigen);
    BTN_GlaswerteUebernehmen->setVisible(zeigen);
}

void TDlg_AuftragEdit::BTN_GlaswerteUebernehmenClick()
{
    const QRect rahmen = frameGeometry();
    // With the 150 by 44 button from AddButtons, the question opens 225 pixels right of the
    // dialog's frame and 66 pixels above it.
    const int dx = BTN_GlaswerteUebernehmen->width() * 3 / 2;
    const int dy = BTN_GlaswerteUebernehmen->height() * 3 / 2;
    if (!Meldung_Frage(rahmen.left() + dx, rahmen.top() - dy, rahmen.width(), rahmen.height(),
                       TMsgDlgType::mtInformation,
                       QStringLiteral("Sollen die Glaswerte aus dem letzten Auftrag\n\n        des Kunden "
                                      "übernommen werden?")))
        return;
    Get_Glaswerte();
}

// Both eyes are converted before anything changes, so that a text that is no number leaves the
// prescription as it was.
void TDlg_AuftragEdit::BTN_ZylinderClick()
{
    // Converting before Edit means that a text that is no number throws while the record is still
    // untouched.
    const TAugenwerte rechts =
        TRefraktion::Transponieren(ui->DBED_SPHR->text(), ui->DBED_CYLR->text(), ui->DBED_ACHSER->text());
    const TAugenwerte links =
        TRefraktion::Transponieren(ui->DBED_SPHL->text(), ui->DBED_CYLL->text(), ui->DBED_ACHSEL->text());
    TDaba &daba = Daba();
    // A new order is already being inserted; Edit is needed only for a stored one.
    if (!neuerauftrag)
        daba.auftrag_query.Edit();
    // What is still being typed goes into the record first, so that the edits show the new values.
    daba.auftrag_datasource.UpdateRecord();
    // Each quantity is written for both eyes before the next one.
    setzen(*daba.auftrag_querySPHR, rechts.Sphaere);
    setzen(*daba.auftrag_querySPHL, links.Sphaere);
    setzen(*daba.auftrag_queryCYLR, rechts.Zylinder);
    setzen(*daba.auftrag_queryCYLL, links.Zylinder);
    setzen(*daba.auftrag_queryACHSER, rechts.Achse);
    setzen(*daba.auftrag_queryACHSEL, links.Achse);
}
