#include "NummernkreisFile.h"

#include "Nummernkreis.h"
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "config/Mandant.h"
#include "platform/AppError.h"

QString TNummernkreisFile::Dateiname(uint8_t mandantnr)
{
    const TAppEnvironment &env = AppEnvironment();
    return env.Get_Datenbankpfad(mandantnr) + env.Get_NummernkreisINIDateiname();
}

QString TNummernkreisFile::Dateiname()
{
    return Dateiname(Mandant().MandantData.MandantNummer);
}

void TNummernkreisFile::Laden(TNummernkreis &nummernkreis, uint8_t mandantnr)
{
    LadenAus(nummernkreis, Dateiname(mandantnr));
}

void TNummernkreisFile::Check_Gelesen(TNummernkreis &nummernkreis)
{
    if (!nummernkreis.Ungelesen.isEmpty())
        LadenAus(nummernkreis, nummernkreis.Ungelesen);
}

void TNummernkreisFile::LadenAus(TNummernkreis &nummernkreis, const QString &dateiname)
{
    try {
        const TININummernkreisObject NummernkreisINIObject(dateiname);
        nummernkreis.Set_Kundennummer(NummernkreisINIObject.NummernkreisData.Kundennummer);
        nummernkreis.Set_Auftragsnummer(NummernkreisINIObject.NummernkreisData.Auftragsnummer);
    } catch (const AppError &error) {
        nummernkreis.Ungelesen = dateiname;
        // A malformed number names no file; refused later, the text must tell where the fault lies.
        if (dynamic_cast<const ConvertError *>(&error))
            throw ConvertError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                                   .arg(dateiname, error.text()));
        throw;
    }
    nummernkreis.Ungelesen.clear();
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
