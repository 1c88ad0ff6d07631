#pragma once

// The next free numbers of the five number ranges, as kept in section NummernkreisKonfig of the
// number range file beside the database. Only the customer and order ranges are given out today.
struct TNummernkreisData {
    int Kundennummer = 1;
    int Auftragsnummer = 1;
    int Rechnungsnummer = 1;
    int FA_Artikelnummer = 1;
    int HW_Artikelnummer = 1;

    bool operator==(const TNummernkreisData &) const = default;
};
