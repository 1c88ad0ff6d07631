/*
 * Creates and stores a new customer row on the shared customer cursor. Inserting fills in the
 * counter's free number and the defaults. Posting retries with following numbers until the
 * database accepts one, and keeps the counter in step with the number that was taken.
 */
#include "KundenSatz.h"

#include "data/Daba.h"
#include "orders/FreeNumbers.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"

#include <QDate>

void TKundenSatz::NeuerKunde_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis)
{
    TFreeNumbers::Check_NextKundennummer(nummernkreis, daba.kunden_query, daba.daba_connect);
    daba.kunden_query.Insert();
    daba.kunden_queryKNR->SetAsInteger(nummernkreis.Get_Kundennummer());
    daba.kunden_queryAUFDATUM->SetAsDate(QDate::currentDate());
    daba.kunden_queryWERBUNGERLAUBT->SetAsInteger(0);
    daba.kunden_queryPRIVAT->SetAsInteger(0);
    daba.kunden_queryZBEFREIT->SetAsInteger(0);
}

int TKundenSatz::NeuerKunde_Posten(TDaba &daba, TNummernkreis &nummernkreis)
{
    int genommen = 0;
    for (;;) {
        // A number that orders still point to is skipped without trying the post, so the new
        // customer never inherits another customer's orders.
        if (!TFreeNumbers::KundennummerHatAuftraege(daba.daba_connect, daba.kunden_queryKNR->AsInteger())) {
            try {
                daba.kunden_query.Post();
                return genommen;
            } catch (const DatabaseError &error) {
                // Only a key clash on the customer table leads to a retry; any other database
                // error leaves the loop with the row still unposted.
                if (!KundennummerVergeben(error))
                    throw;
            }
        }
        // The row and the counter move together, so a later insert starts after the number this
        // row finally holds.
        genommen = TFreeNumbers::Kundennummer(daba.kunden_query, daba.daba_connect,
                                              TNummernkreis::Folgenummer(daba.kunden_queryKNR->AsInteger()));
        daba.kunden_queryKNR->SetAsInteger(genommen);
        nummernkreis.Set_Kundennummer(genommen);
    }
}

bool TKundenSatz::KundennummerVergeben(const DatabaseError &error)
{
    return error.text().contains(QLatin1String("PK_KUNDENTAB"));
}
