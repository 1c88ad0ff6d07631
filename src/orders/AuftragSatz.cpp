/*
 * Creates order records in the order query. NeuerAuftrag_Einfuegen inserts a record with the
 * range's order number, the current customer and today's dates; NeuerAuftrag_Posten posts it and,
 * while the order key is taken, fetches a free number and retries. Auftrag_Neu_Anlegen turns the
 * record being edited into a new numbered one, carrying over its lens, index and frame columns.
 */
#include "AuftragSatz.h"

#include "data/Daba.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"

#include <QDate>
#include <utility>
#include <vector>

namespace {

// Carried over in this order: each right-eye column before its left-eye twin, since a change of the
// right one copies itself into the left one.
const char *const kTexte[] = {"BRILLENART", "GLASHERSTELLER", "GLASBEZEICHR", "GLASBEZEICHL", "GLASGROESR",
                              "GLASGROESL", "GLASFARBER",     "GLASFARBEL",   "GLASVERGUETR", "GLASVERGUETL"};
const char *const kIndizes[] = {"GLASINDEXR", "GLASINDEXL"};
const char *const kFassung[] = {"FASSUNGLIEFERANT", "FASSUNGLINIE",   "FASSUNGMODELL",
                                "FASSUNGFARBE",     "FASSUNGGROESSE", "BEMERKUNG"};

using TSpaltenwerte = std::vector<std::pair<QString, QVariant>>;

// Reads each column's current value in array order; the later loops write them back in that same
// order.
void merken(const TDataset &auftraege, const auto &spalten, TSpaltenwerte &werte)
{
    for (const char *spalte : spalten) {
        const QString name = QString::fromLatin1(spalte);
        werte.emplace_back(name, auftraege.FieldByName(name).Value());
    }
}

} // namespace

void TAuftragSatz::NeuerAuftrag_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis)
{
    TFreeNumbers::Check_NextAuftragsnummer(nummernkreis, daba.daba_connect);
    daba.auftrag_query.Insert();
    daba.auftrag_queryANR->SetAsInteger(nummernkreis.Get_Auftragsnummer());
    // The save sets the customer again; a move that stores the order before its save finds it set.
    daba.auftrag_queryKNR->SetAsInteger(daba.kunden_queryKNR->AsInteger());
    daba.auftrag_queryAUFTRAGDATUM->SetAsDate(QDate::currentDate());
    daba.auftrag_queryRECHDATUM->SetAsDate(QDate::currentDate());
}

int TAuftragSatz::NeuerAuftrag_Posten(TDaba &daba, TNummernkreis &nummernkreis)
{
    // Stays 0 when the first post succeeds; otherwise it holds the last number taken after a
    // clash.
    int genommen = 0;
    for (;;) {
        try {
            daba.auftrag_query.Post();
            return genommen;
        } catch (const DatabaseError &error) {
            // Only a clash on the order key leads to a new number; any other database error is
            // raised again.
            if (!AuftragsnummerVergeben(error))
                throw;
        }
        // The search starts from TNummernkreis::Folgenummer of the clashing number, and the result
        // goes into the record and the range before the next post.
        genommen = TFreeNumbers::Auftragsnummer(
            daba.daba_connect, TNummernkreis::Folgenummer(daba.auftrag_queryANR->AsInteger()));
        daba.auftrag_queryANR->SetAsInteger(genommen);
        nummernkreis.Set_Auftragsnummer(genommen);
    }
}

void TAuftragSatz::Auftrag_Neu_Anlegen(TDaba &daba, TNummernkreis &nummernkreis, typGlaswerte &glaswerte)
{
    TDataset &auftraege = daba.auftrag_query;
    TSpaltenwerte texte;
    TSpaltenwerte indizes;
    TSpaltenwerte fassung;
    merken(auftraege, kTexte, texte);
    merken(auftraege, kIndizes, indizes);
    merken(auftraege, kFassung, fassung);
    // The lens values are read from the old record before it is cancelled, since the cancel drops
    // them.
    TGlaswerte::Init_Glaswerte(glaswerte);
    TGlaswerte::Fill_Glaswerte(glaswerte, auftraege);

    // The unnumbered record is dropped before the numbered one takes its place.
    if (auftraege.State() == TDatasetState::Insert || auftraege.State() == TDatasetState::Edit)
        auftraege.Cancel();
    // The fresh record gets number, customer and dates first; the saved columns then fill the
    // rest.
    NeuerAuftrag_Einfuegen(daba, nummernkreis);
    for (const auto &[spalte, wert] : texte)
        auftraege.FieldByName(spalte).SetValue(wert);
    for (const auto &[spalte, wert] : indizes) {
        // A null index is skipped, so the new record keeps whatever that column holds after the
        // insert.
        if (!wert.isNull())
            auftraege.FieldByName(spalte).SetValue(wert);
    }
    for (const auto &[spalte, wert] : fassung)
        auftraege.FieldByName(spalte).SetValue(wert);
    // Writes the lens values kept from the old record into the new one, then leaves glaswerte
    // initialised again for the caller.
    TGlaswerte::Get_Glaswerte(glaswerte, auftraege);
    TGlaswerte::Init_Glaswerte(glaswerte);
}

bool TAuftragSatz::AuftragsnummerVergeben(const DatabaseError &error)
{
    // The clash is recognised only by the text PK_AUFTRAGTAB appearing in the error message.
    return error.text().contains(QLatin1String("PK_AUFTRAGTAB"));
}
