#include "KundenSatz.h"

#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "config/Mandant.h"
#include "data/Daba.h"
#include "orders/Nummernkreis.h"
#include "platform/AppError.h"

#include <QDate>
#include <unordered_set>

void TKundenSatz::Check_NextKundennummer(const TDaba &daba, TNummernkreis &nummernkreis)
{
    const TDataset &query = daba.kunden_query;
    const int knr = daba.kunden_queryKNR->Index();
    std::unordered_set<int> vergeben;
    for (int row = 0; row < query.RecordCount(); ++row) {
        const QVariant value = query.ValueAt(row, knr);
        if (!value.isNull())
            vergeben.insert(value.toInt());
    }
    while (nummernkreis.Get_Kundennummer() <= 0 || vergeben.count(nummernkreis.Get_Kundennummer()))
        nummernkreis.Set_Next_Kundennummer();
}

void TKundenSatz::NeuerKunde_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis)
{
    Check_NextKundennummer(daba, nummernkreis);
    daba.kunden_query.Insert();
    daba.kunden_queryKNR->SetAsInteger(nummernkreis.Get_Kundennummer());
    daba.kunden_queryAUFDATUM->SetAsDate(QDate::currentDate());
    daba.kunden_queryWERBUNGERLAUBT->SetAsInteger(0);
    daba.kunden_queryPRIVAT->SetAsInteger(0);
    daba.kunden_queryZBEFREIT->SetAsInteger(0);
}

int TKundenSatz::NeuerKunde_Posten(TDaba &daba, TNummernkreis &nummernkreis, const TFreieNummer &freieNummer)
{
    try {
        daba.kunden_query.Post();
        return 0;
    } catch (const DatabaseError &error) {
        if (!freieNummer || !KundennummerVergeben(error))
            throw;
    }
    const int frei = freieNummer(daba.kunden_queryKNR->AsInteger() + 1);
    daba.kunden_queryKNR->SetAsInteger(frei);
    nummernkreis.Set_Kundennummer(frei);
    daba.kunden_query.Post();
    return frei;
}

void TKundenSatz::Kundennummer_Speichern(const TNummernkreis &nummernkreis)
{
    const TAppEnvironment &env = AppEnvironment();
    TININummernkreisObject NummernkreisINIObject(env.Get_Datenbankpfad(Mandant().MandantData.MandantNummer) +
                                                 TAppEnvironment::Get_NummernkreisINIDateiname());
    NummernkreisINIObject.NummernkreisData.Kundennummer = nummernkreis.Get_Kundennummer();
    NummernkreisINIObject.Write_Settings();
}

bool TKundenSatz::KundennummerVergeben(const DatabaseError &error)
{
    return error.text().contains(QLatin1String("PK_KUNDENTAB"));
}
