#pragma once

#include "config/NummernkreisData.h"

#include <QString>

// The next customer and order numbers to give, and three further ranges that nothing takes yet.
// The callers read and write the number range file; this object only holds the numbers.
class TNummernkreis {
public:
    int Get_Kundennummer() const { return Data.Kundennummer; }
    void Set_Kundennummer(int value) { Data.Kundennummer = value; }
    void Set_Next_Kundennummer() { Data.Kundennummer = Folgenummer(Data.Kundennummer); }
    int Get_Auftragsnummer() const { return Data.Auftragsnummer; }
    void Set_Auftragsnummer(int value) { Data.Auftragsnummer = value; }
    void Set_Next_Auftragsnummer() { Data.Auftragsnummer = Folgenummer(Data.Auftragsnummer); }
    int Get_Rechnungsnummer() const { return Data.Rechnungsnummer; }
    void Set_Rechnungsnummer(int value) { Data.Rechnungsnummer = value; }
    void Set_Next_Rechnungsnummer() { Data.Rechnungsnummer = Folgenummer(Data.Rechnungsnummer); }
    int Get_FA_Artikelnummer() const { return Data.FA_Artikelnummer; }
    void Set_FA_Artikelnummer(int value) { Data.FA_Artikelnummer = value; }
    void Set_Next_FA_Artikelnummer() { Data.FA_Artikelnummer = Folgenummer(Data.FA_Artikelnummer); }
    int Get_HW_Artikelnummer() const { return Data.HW_Artikelnummer; }
    void Set_HW_Artikelnummer(int value) { Data.HW_Artikelnummer = value; }
    void Set_Next_HW_Artikelnummer() { Data.HW_Artikelnummer = Folgenummer(Data.HW_Artikelnummer); }

    // The number after `number`. A range ends at the largest 32-bit number: beyond it raises AppError
    // with a German text, and the range keeps its value.
    static int Folgenummer(int number);
    // Raises the same AppError for the largest number itself: a record under it would leave its range
    // nothing to advance to, so it is never given.
    static int Vergebbar(int number);

    TNummernkreisData Data;
    // The number range file that could not be read; empty once it was. While it is set, no number is
    // given from the ranges (TNummernkreisFile::Check_Gelesen).
    QString Ungelesen;
};

// The process-wide number ranges, created on first use with every range at 1.
TNummernkreis &Nummernkreis();

// Tests start every case from fresh ranges.
void ResetNummernkreis();
