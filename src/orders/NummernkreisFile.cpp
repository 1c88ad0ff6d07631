/*
 * Connects the in-memory number ranges to the per-company file. Loading takes over only the
 * customer and order numbers. A failed load leaves the file's name in Ungelesen, and Check_Gelesen
 * retries that same file until it reads. Writing always targets the current company's file.
 * Verbraucht advances a range and writes it, wrapping any failure in a message saying that the
 * record itself is stored.
 */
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
        // Reading the file may raise AppError. A failure before both setters have run can leave
        // the customer number taken over while the order number keeps its old value.
        const TININummernkreisObject NummernkreisINIObject(dateiname);
        nummernkreis.Set_Kundennummer(NummernkreisINIObject.NummernkreisData.Kundennummer);
        nummernkreis.Set_Auftragsnummer(NummernkreisINIObject.NummernkreisData.Auftragsnummer);
    } catch (const AppError &error) {
        // Marks the ranges as unread before the error leaves, so every later Check_Gelesen retries
        // the read.
        nummernkreis.Ungelesen = dateiname;
        // A malformed number names no file; refused later, the text must tell where the fault lies.
        if (dynamic_cast<const ConvertError *>(&error))
            throw ConvertError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                                   .arg(dateiname, error.text()));
        // Other errors pass on unchanged, since their text already names the problem.
        throw;
    }
    // Cleared only after both numbers have been taken over.
    nummernkreis.Ungelesen.clear();
}

void TNummernkreisFile::KundennummerVerbraucht(TNummernkreis &nummernkreis, int nummer)
{
    Verbraucht(nummernkreis, &TNummernkreis::Set_Next_Kundennummer, &TNummernkreisData::Kundennummer,
               QStringLiteral("Der Kunde wurde unter der Kundennummer %1 gespeichert.").arg(nummer));
}

void TNummernkreisFile::AuftragsnummerVerbraucht(TNummernkreis &nummernkreis, int nummer)
{
    Verbraucht(nummernkreis, &TNummernkreis::Set_Next_Auftragsnummer, &TNummernkreisData::Auftragsnummer,
               QStringLiteral("Der Auftrag wurde unter der Auftragsnummer %1 gespeichert.").arg(nummer));
}

// The record is committed already: a failure here must not read as if it were lost.
void TNummernkreisFile::Verbraucht(TNummernkreis &nummernkreis, void (TNummernkreis::*advance)(), Range range,
                                   const QString &gespeichert)
{
    try {
        (nummernkreis.*advance)();
        Write(nummernkreis, {range});
    } catch (const AppError &error) {
        throw FileError(gespeichert +
                        QStringLiteral(" Nur der Nummernkreis konnte nicht gespeichert werden:\n\n") +
                        error.text());
    }
}

void TNummernkreisFile::Write(const TNummernkreis &nummernkreis, std::initializer_list<Range> ranges)
{
    // The file is built from the current company, whichever company's file Laden read.
    TININummernkreisObject NummernkreisINIObject(Dateiname());
    for (const Range range : ranges)
        NummernkreisINIObject.NummernkreisData.*range = nummernkreis.Data.*range;
    NummernkreisINIObject.Write_Settings();
}
