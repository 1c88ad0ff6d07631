#pragma once

// The next customer and order numbers to give, and three further ranges that nothing takes yet.
// The callers read and write the number range file; this object only holds the numbers.
class TNummernkreis {
public:
    int Get_Kundennummer() const { return Kundennummer; }
    void Set_Kundennummer(int value) { Kundennummer = value; }
    void Set_Next_Kundennummer() { ++Kundennummer; }
    int Get_Auftragsnummer() const { return Auftragsnummer; }
    void Set_Auftragsnummer(int value) { Auftragsnummer = value; }
    void Set_Next_Auftragsnummer() { ++Auftragsnummer; }
    int Get_Rechnungsnummer() const { return Rechnungsnummer; }
    void Set_Rechnungsnummer(int value) { Rechnungsnummer = value; }
    void Set_Next_Rechnungsnummer() { ++Rechnungsnummer; }
    int Get_FA_Artikelnummer() const { return FA_Artikelnummer; }
    void Set_FA_Artikelnummer(int value) { FA_Artikelnummer = value; }
    void Set_Next_FA_Artikelnummer() { ++FA_Artikelnummer; }
    int Get_HW_Artikelnummer() const { return HW_Artikelnummer; }
    void Set_HW_Artikelnummer(int value) { HW_Artikelnummer = value; }
    void Set_Next_HW_Artikelnummer() { ++HW_Artikelnummer; }

private:
    int Kundennummer = 1;
    int Auftragsnummer = 1;
    int Rechnungsnummer = 1;
    int FA_Artikelnummer = 1;
    int HW_Artikelnummer = 1;
};

// The process-wide number ranges, created on first use with every range at 1.
TNummernkreis &Nummernkreis();

// Tests start every case from fresh ranges.
void ResetNummernkreis();
