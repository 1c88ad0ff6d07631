/*
 * Offers at start to restore the customer and order inputs that the recovery journal kept from a
 * run that ended without saving them. Journal_Anbieten asks the question JournalFrage builds. On
 * Yes, wiederherstellen locates the customer and then fills the customer dialog and the order
 * dialog; werteSetzen writes the journal's field values into the shared queries of Daba(). On No
 * the journal is discarded. If finden cannot locate a stored number it throws AppError, which
 * leaves this file before Uebernommen is reached.
 */
#include "JournalAngebot.h"

#include "app/Forms.h"
#include "app/Meldung.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/Daba.h"
#include "data/EingabeJournal.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/AppError.h"
#include "platform/MessageBox.h"

#include <QSet>

namespace {

// Puts the values into the record in the order they were typed, so that what a field's change
// copies into its twin happens as it did; a second round sets what such a copy changed afterwards.
void werteSetzen(TDataset &query, const TJournalSatz &satz, const QSet<QString> &ausser)
{
    // Example: field B is typed first, then field A, and A's change copies into B. Round 0 sets B
    // and then A, so B ends up holding A's copy. Round 1 finds B differing from the journal and
    // sets it once more.
    for (int runde = 0; runde < 2; ++runde) {
        for (const auto &[name, wert] : satz.Felder) {
            TDataField *feld = query.FindField(name);
            // Skips fields the query does not have, and the key fields named in ausser, so the
            // number of the located or new record is never overwritten.
            if (!feld || ausser.contains(name))
                continue;
            // FeldWert turns the journal's stored value into the value this field takes; round 1
            // sets it only where Wert of the field no longer matches the journal.
            const QVariant soll = TEingabeJournal::FeldWert(*feld, wert);
            if (runde == 0 || TEingabeJournal::Wert(*feld) != wert)
                feld->SetValue(soll);
        }
    }
}

void finden(TDataset &query, const QString &feld, int nummer, const QString &was)
{
    // Locate moves the query onto the record with that number; false means the record has gone
    // since the journal was written.
    if (!query.Locate({feld}, {nummer}))
        throw AppError(QStringLiteral("%1 %2 ist nicht mehr vorhanden; die Eingaben können nicht "
                                      "wiederhergestellt werden.")
                           .arg(was)
                           .arg(nummer));
}

void kundeWiederherstellen(const TJournalSatz &satz)
{
    TDaba &daba = Daba();
    TDlg_KundenEdit *dialog = Forms().Dlg_KundenEdit;
    if (satz.Neu) {
        dialog->Init_NeuerKunde();
    } else {
        finden(daba.kunden_query, QStringLiteral("KNR"), satz.Kundennummer, QStringLiteral("Der Kunde"));
        daba.kunden_query.Edit();
    }
    // KNR is left out, so an edited customer keeps the number it was located by, and a new one
    // keeps the number its start gave it.
    werteSetzen(daba.kunden_query, satz, {QStringLiteral("KNR")});
    dialog->show();
}

void auftragWiederherstellen(const TJournalSatz &satz)
{
    TDaba &daba = Daba();
    TDlg_AuftragEdit *dialog = Forms().Dlg_AuftragEdit;
    if (satz.Neu) {
        dialog->Start_NeuerAuftrag();
    } else {
        finden(daba.auftrag_query, QStringLiteral("ANR"), satz.Auftragsnummer, QStringLiteral("Der Auftrag"));
        daba.auftrag_query.Edit();
    }
    // ANR and KNR are left out, so both stay as the located record or the new-order start set
    // them.
    werteSetzen(daba.auftrag_query, satz, {QStringLiteral("ANR"), QStringLiteral("KNR")});
    dialog->show();
}

// The customer first: reading the customer anew for its edit reads its orders anew as well.
void wiederherstellen(const TJournalInhalt &inhalt)
{
    // The customer number comes from the customer entry, or from the order entry when only an
    // order was kept; the second case reads Auftrag, so it must not be null then.
    const bool neuerKunde = inhalt.Kunde && inhalt.Kunde->Neu;
    if (!neuerKunde) {
        const int kunde = inhalt.Kunde ? inhalt.Kunde->Kundennummer : inhalt.Auftrag->Kundennummer;
        finden(Daba().kunden_query, QStringLiteral("KNR"), kunde, QStringLiteral("Der Kunde"));
    }
    if (inhalt.Kunde)
        kundeWiederherstellen(*inhalt.Kunde);
    if (inhalt.Auftrag)
        auftragWiederherstellen(*inhalt.Auftrag);
}

} // namespace

// Example: edited customer 1005 and new order 77 of customer 1005 give "…: Kunde 1005 und neuer
// Auftrag 77 des Kunden 1005. Wiederherstellen?"
QString JournalFrage(const TJournalInhalt &inhalt)
{
    QStringList was;
    if (inhalt.Kunde)
        was.append((inhalt.Kunde->Neu ? QStringLiteral("neuer Kunde %1") : QStringLiteral("Kunde %1"))
                       .arg(inhalt.Kunde->Kundennummer));
    if (inhalt.Auftrag)
        was.append((inhalt.Auftrag->Neu ? QStringLiteral("neuer Auftrag %1 des Kunden %2")
                                        : QStringLiteral("Auftrag %1 des Kunden %2"))
                       .arg(inhalt.Auftrag->Auftragsnummer)
                       .arg(inhalt.Auftrag->Kundennummer));
    return QStringLiteral(
               "Beim letzten Programmende wurden Eingaben nicht gespeichert: %1. Wiederherstellen?")
        .arg(was.join(QStringLiteral(" und ")));
}

void Journal_Anbieten(QWidget *asking)
{
    TEingabeJournal *journal = EingabeJournal();
    // An inactive customer query counts as no database; the journal is then left untouched.
    if (!journal || journal->Hinterlassen().Leer() || !Daba().kunden_query.Active())
        return;
    const TJournalInhalt inhalt = journal->Hinterlassen();
    const bool ja = Meldung_Frage(asking, TMsgDlgType::mtInformation, JournalFrage(inhalt));
    // A signal that ended the program during the question answered nothing.
    if (MessageBox::Unattended())
        return;
    if (!ja) {
        // On No the journal is dropped at once.
        journal->Verwerfen();
        return;
    }
    wiederherstellen(inhalt);
    // Reached only when every locate succeeded, because a throw from finden skips this call.
    journal->Uebernommen();
}
