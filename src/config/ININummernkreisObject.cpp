#include "ININummernkreisObject.h"

#include "platform/IniFile.h"

namespace {
const QString kSection = QStringLiteral("NummernkreisKonfig");
}

const std::array<TININummernkreisObject::Key, 5> &TININummernkreisObject::keys()
{
    static const std::array<Key, 5> kKeys{{
        {"NextKundennr", &TININummernkreisObject::NextKundennummer},
        {"NextAuftragsnr", &TININummernkreisObject::NextAuftragsnummer},
        {"NextRechnungsnr", &TININummernkreisObject::NextRechnungsnummer},
        {"NextFAArtikelnr", &TININummernkreisObject::NextFAArtikelnummer},
        {"NextHWArtikelnr", &TININummernkreisObject::NextHWArtikelnummer},
    }};
    return kKeys;
}

TININummernkreisObject::TININummernkreisObject(const QString &dateiname) : dateiname(dateiname)
{
    const IniFile ini(dateiname);
    for (const auto &[key, field] : keys())
        this->*field = ini.readInteger(kSection, QLatin1String(key), 1);
}

void TININummernkreisObject::Write_Settings() const
{
    IniFile ini(dateiname);
    for (const auto &[key, field] : keys())
        ini.writeInteger(kSection, QLatin1String(key), this->*field);
    ini.save();
}
