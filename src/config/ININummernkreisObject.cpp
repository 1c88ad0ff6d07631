/*
 * Reads and writes the five next numbers of section NummernkreisKonfig: customer, order and
 * invoice numbers and two article number ranges. One key table drives both the constructor and
 * Write_Settings, so both see the same keys in the same order.
 */
#include "ININummernkreisObject.h"

#include "platform/IniFile.h"

#include <array>
#include <utility>

namespace {

const QString kSection = QStringLiteral("NummernkreisKonfig");

// The five keys in the order they are written.
const std::array<std::pair<const char *, int TNummernkreisData::*>, 5> kKeys{{
    {"NextKundennr", &TNummernkreisData::Kundennummer},
    {"NextAuftragsnr", &TNummernkreisData::Auftragsnummer},
    {"NextRechnungsnr", &TNummernkreisData::Rechnungsnummer},
    {"NextFAArtikelnr", &TNummernkreisData::FA_Artikelnummer},
    {"NextHWArtikelnr", &TNummernkreisData::HW_Artikelnummer},
}};

} // namespace

TININummernkreisObject::TININummernkreisObject(const QString &dateiname) : dateiname(dateiname)
{
    const IniFile ini(dateiname);
    for (const auto &[key, field] : kKeys)
        NummernkreisData.*field = ini.readInteger(kSection, QLatin1String(key), 1);
}

void TININummernkreisObject::Write_Settings() const
{
    IniFile ini(dateiname);
    // Writes all five keys, even unchanged ones, then saves the file once.
    for (const auto &[key, field] : kKeys)
        ini.writeInteger(kSection, QLatin1String(key), NummernkreisData.*field);
    ini.save();
}
