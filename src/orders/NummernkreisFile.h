#pragma once

#include "config/NummernkreisData.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

class TNummernkreis;

// Writes ranges of the process-wide number ranges into the company's number range file. Every write
// reads the file whole, sets only the keys of the ranges named and writes it whole, so the other keys
// keep the values that were on disk, whatever the ranges in memory hold.
class TNummernkreisFile {
public:
    using Range = int TNummernkreisData::*;

    // The number range file beside the database of company `mandantnr`.
    static QString Dateiname(uint8_t mandantnr);
    // Of the current company.
    static QString Dateiname();

    // Takes the next customer and order numbers from the file of company `mandantnr`; the three other
    // ranges are not taken over. When the file cannot be read or holds no number where one belongs,
    // the ranges count as unread and the error is raised.
    static void Laden(TNummernkreis &nummernkreis, uint8_t mandantnr);
    // Before a number is given: reads the file again when it could not be read, and raises its error
    // while it still cannot, so that no number comes from ranges that were never read.
    static void Check_Gelesen(TNummernkreis &nummernkreis);

    // After a new customer or order has been committed under `nummer`: advance the range past the number
    // used and write it. When that fails, the raised FileError says that the record is stored under its
    // number and only the number range failed, with the reason, so that nobody types it in again.
    static void KundennummerVerbraucht(TNummernkreis &nummernkreis, int nummer);
    static void AuftragsnummerVerbraucht(TNummernkreis &nummernkreis, int nummer);

    // Writes the named ranges' values from memory; raises FileError or ConvertError.
    static void Write(const TNummernkreis &nummernkreis, std::initializer_list<Range> ranges);

private:
    static void LadenAus(TNummernkreis &nummernkreis, const QString &dateiname);
    static void Verbraucht(TNummernkreis &nummernkreis, void (TNummernkreis::*advance)(), Range range,
                           const QString &gespeichert);
};
