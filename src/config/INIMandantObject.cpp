/*
 * Reads and writes one company's section "Mandant<n>" of the company INI. One table of keys and
 * member pointers drives both reading and writing, so an entry added there is read and written
 * alike. The constructor takes the company number from its argument.
 */
#include "INIMandantObject.h"

#include "platform/IniFile.h"

#include <array>
#include <utility>

namespace {

using TextField = QString TMandantData::*;

// The keys in the order they are written, each with its field.
const std::array<std::pair<const char *, TextField>, 19> kTextKeys{{
    {"FMA", &TMandantData::Firma},         {"NAM1", &TMandantData::Name},
    {"NAM2", &TMandantData::Vorname},      {"STR", &TMandantData::Strasse},
    {"PLZ", &TMandantData::Plz},           {"ORT", &TMandantData::Ort},
    {"TEL", &TMandantData::Telefon},       {"MTEL", &TMandantData::Mobil},
    {"FAX", &TMandantData::Telefax},       {"MAIL", &TMandantData::Email},
    {"WEB", &TMandantData::Internet},      {"BIC", &TMandantData::BIC},
    {"IBAN", &TMandantData::IBAN},         {"BANK", &TMandantData::Bankname},
    {"STNR", &TMandantData::Steuernummer}, {"USID", &TMandantData::UStID},
    {"HRNR", &TMandantData::HRnummer},     {"HWNR", &TMandantData::HWKnummer},
    {"BEMK", &TMandantData::Bemerkung},
}};

// Company 2 gives section "Mandant2".
QString sectionFor(uint8_t mnr)
{
    return QStringLiteral("Mandant") + QString::number(mnr);
}

} // namespace

TINIMandantObject::TINIMandantObject(const QString &dateiname, uint8_t mnr) : dateiname(dateiname)
{
    // The number comes from the argument; the MNR key in the file is written but not read here.
    MandantData.MandantNummer = mnr;
    const IniFile ini(dateiname);
    const QString section = sectionFor(mnr);
    for (const auto &[key, field] : kTextKeys) {
        // Only the company name has a default, "Musterfirma", so a new section still shows a name.
        // All other keys default to empty.
        const QString fallback = field == &TMandantData::Firma ? QStringLiteral("Musterfirma") : QString();
        MandantData.*field = ini.readString(section, QLatin1String(key), fallback);
    }
}

void TINIMandantObject::Write_Settings(uint8_t mnr) const
{
    IniFile ini(dateiname);
    const QString section = sectionFor(mnr);
    // MNR stores MandantData's own number, which can differ from mnr, the number of the section
    // written.
    ini.writeInteger(section, QStringLiteral("MNR"), MandantData.MandantNummer);
    for (const auto &[key, field] : kTextKeys)
        ini.writeString(section, QLatin1String(key), MandantData.*field);
    ini.save();
}
