#include "NummernkreisFile.h"

#include "Nummernkreis.h"
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "config/Mandant.h"

QString TNummernkreisFile::Dateiname(uint8_t mandantnr)
{
    const TAppEnvironment &env = AppEnvironment();
    return env.Get_Datenbankpfad(mandantnr) + env.Get_NummernkreisINIDateiname();
}

QString TNummernkreisFile::Dateiname()
{
    return Dateiname(Mandant().MandantData.MandantNummer);
}

void TNummernkreisFile::KundennummerVerbraucht(TNummernkreis &nummernkreis)
{
    nummernkreis.Set_Next_Kundennummer();
    Write(nummernkreis, {&TNummernkreisData::Kundennummer});
}

void TNummernkreisFile::AuftragsnummerVerbraucht(TNummernkreis &nummernkreis)
{
    nummernkreis.Set_Next_Auftragsnummer();
    Write(nummernkreis, {&TNummernkreisData::Auftragsnummer});
}

void TNummernkreisFile::Write(const TNummernkreis &nummernkreis, std::initializer_list<Range> ranges)
{
    TININummernkreisObject NummernkreisINIObject(Dateiname());
    for (const Range range : ranges)
        NummernkreisINIObject.NummernkreisData.*range = nummernkreis.Data.*range;
    NummernkreisINIObject.Write_Settings();
}
