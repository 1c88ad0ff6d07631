#pragma once

#include <QString>
#include <array>
#include <utility>

// The next free numbers of the five number ranges, kept beside the database.
class TININummernkreisObject {
public:
    explicit TININummernkreisObject(const QString &dateiname);

    int Get_Kundennummer() const { return NextKundennummer; }
    void Set_Kundennummer(int value) { NextKundennummer = value; }
    int Get_Auftragsnummer() const { return NextAuftragsnummer; }
    void Set_Auftragsnummer(int value) { NextAuftragsnummer = value; }
    int Get_Rechnungsnummer() const { return NextRechnungsnummer; }
    void Set_Rechnungsnummer(int value) { NextRechnungsnummer = value; }
    int Get_FA_Artikelnummer() const { return NextFAArtikelnummer; }
    void Set_FA_Artikelnummer(int value) { NextFAArtikelnummer = value; }
    int Get_HW_Artikelnummer() const { return NextHWArtikelnummer; }
    void Set_HW_Artikelnummer(int value) { NextHWArtikelnummer = value; }

    void Write_Settings() const;

private:
    using Key = std::pair<const char *, int TININummernkreisObject::*>;
    // The five keys in the order they are written.
    static const std::array<Key, 5> &keys();

    QString dateiname;
    int NextKundennummer = 1;
    int NextAuftragsnummer = 1;
    int NextRechnungsnummer = 1;
    int NextFAArtikelnummer = 1;
    int NextHWArtikelnummer = 1;
};
