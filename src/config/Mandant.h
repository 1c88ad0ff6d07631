#pragma once

#include <QString>
#include <cstdint>

// The shop's own data, as kept in one section of the company INI file.
struct TMandantData {
    uint8_t MandantNummer = 1;
    QString Firma;
    QString Name;
    QString Vorname;
    QString Strasse;
    QString Plz;
    QString Ort;
    QString Telefon;
    QString Mobil;
    QString Telefax;
    QString Email;
    QString Internet;
    QString BIC;
    QString IBAN;
    QString Bankname;
    QString Steuernummer;
    QString UStID;
    QString HRnummer;
    QString HWKnummer;
    QString Bemerkung;

    bool operator==(const TMandantData &) const = default;
};

// The current company for the whole run.
class TMandant {
public:
    TMandantData MandantData;

    // Takes company `mandantnr` from the company INI file. When the file cannot be read, the company
    // keeps its number with empty texts and counts as unread, and the error is raised.
    void Laden(const QString &dateiname, uint8_t mandantnr);
    // For what needs the company's data (its dialog, the order sheet): reads the file again when it
    // could not be read, and raises its error while it still cannot.
    void Check_Gelesen();

private:
    QString m_ungelesen; // the company INI file that could not be read; empty once it was
};

// The process-wide company, created on first use with number 1 and empty texts.
TMandant &Mandant();

// Tests start every case from a fresh company.
void ResetMandant();
