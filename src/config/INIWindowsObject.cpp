#include "INIWindowsObject.h"

#include "platform/IniFile.h"

TINIWindowsObject::TINIWindowsObject(const QString &dateiname, const QString &section)
    : inidateiname(dateiname), inisection(section)
{
    const IniFile ini(dateiname);
    xpos = ini.readInteger(section, QStringLiteral("xpos"), 0);
    ypos = ini.readInteger(section, QStringLiteral("ypos"), 0);
    width = ini.readInteger(section, QStringLiteral("width"), 0);
    height = ini.readInteger(section, QStringLiteral("height"), 0);
    status = ini.readInteger(section, QStringLiteral("status"), 0);
}

void TINIWindowsObject::Write_Settings() const
{
    IniFile ini(inidateiname);
    ini.writeInteger(inisection, QStringLiteral("xpos"), xpos);
    ini.writeInteger(inisection, QStringLiteral("ypos"), ypos);
    ini.writeInteger(inisection, QStringLiteral("width"), width);
    ini.writeInteger(inisection, QStringLiteral("height"), height);
    ini.writeInteger(inisection, QStringLiteral("status"), status);
    ini.save();
}
