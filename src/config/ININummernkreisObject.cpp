#include "ININummernkreisObject.h"

#include "platform/IniFile.h"

namespace {
const QString kSection = QStringLiteral("NummernkreisKonfig");
}

TININummernkreisObject::TININummernkreisObject(const QString &dateiname) : dateiname(dateiname)
{
    const IniFile ini(dateiname);
    NextKundennummer = ini.readInteger(kSection, QStringLiteral("NextKundennr"), 1);
    NextAuftragsnummer = ini.readInteger(kSection, QStringLiteral("NextAuftragsnr"), 1);
    NextRechnungsnummer = ini.readInteger(kSection, QStringLiteral("NextRechnungsnr"), 1);
    NextFAArtikelnummer = ini.readInteger(kSection, QStringLiteral("NextFAArtikelnr"), 1);
    NextHWArtikelnummer = ini.readInteger(kSection, QStringLiteral("NextHWArtikelnr"), 1);
}

void TININummernkreisObject::Write_Settings() const
{
    IniFile ini(dateiname);
    ini.writeInteger(kSection, QStringLiteral("NextKundennr"), NextKundennummer);
    ini.writeInteger(kSection, QStringLiteral("NextAuftragsnr"), NextAuftragsnummer);
    ini.writeInteger(kSection, QStringLiteral("NextRechnungsnr"), NextRechnungsnummer);
    ini.writeInteger(kSection, QStringLiteral("NextFAArtikelnr"), NextFAArtikelnummer);
    ini.writeInteger(kSection, QStringLiteral("NextHWArtikelnr"), NextHWArtikelnummer);
    ini.save();
}
