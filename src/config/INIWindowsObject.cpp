/*
 * Loads one window's placement from five integer keys of one INI section and writes it back.
 * Reading and writing both walk the same table of key names and member pointers, so the two always
 * cover the same keys in the same order.
 */
#include "INIWindowsObject.h"

#include "platform/IniFile.h"

const std::array<TINIWindowsObject::Key, 5> &TINIWindowsObject::keys()
{
    static const std::array<Key, 5> kKeys{{
        {"xpos", &TINIWindowsObject::xpos},
        {"ypos", &TINIWindowsObject::ypos},
        {"width", &TINIWindowsObject::width},
        {"height", &TINIWindowsObject::height},
        {"status", &TINIWindowsObject::status},
    }};
    return kKeys;
}

TINIWindowsObject::TINIWindowsObject(const QString &dateiname, const QString &section)
    : inidateiname(dateiname), inisection(section)
{
    const IniFile ini(dateiname);
    // Each key reads as 0 when the section does not give it, because 0 is the default passed here.
    for (const auto &[key, field] : keys())
        this->*field = ini.readInteger(section, QLatin1String(key), 0);
}

void TINIWindowsObject::Write_Settings() const
{
    IniFile ini(inidateiname);
    for (const auto &[key, field] : keys())
        ini.writeInteger(inisection, QLatin1String(key), this->*field);
    ini.save();
}
