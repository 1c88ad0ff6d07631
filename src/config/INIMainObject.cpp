/*
 * Holds the main INI's settings. The constructor reads all five keys into fields, and the setters
 * change only the fields. Write_Settings writes all five back and saves, so changes reach the file
 * only through it.
 */
#include "INIMainObject.h"

#include "platform/IniFile.h"

namespace {
const QString kMandant = QStringLiteral("Mandant");
const QString kBenutzer = QStringLiteral("Benutzer");
const QString kDatenpfad = QStringLiteral("Datenpfad");
const QString kDabaServer = QStringLiteral("DabaServer");
const QString kNummer = QStringLiteral("Nummer");
const QString kName = QStringLiteral("Name");
const QString kPort = QStringLiteral("Port");
} // namespace

TINIMainObject::TINIMainObject(const QString &dateiname) : dateiname(dateiname)
{
    const IniFile ini(dateiname);
    // The company number is kept in 8 bits: 257 is company 1.
    Mandantnummer = uint8_t(ini.readInteger(kMandant, kNummer, 1));
    Lizenzcode = ini.readString(kBenutzer, kName, {});
    // A missing text key reads as an empty string.
    UserDataPath = ini.readString(kDatenpfad, kName, {});
    ServerName = ini.readString(kDabaServer, kName, {});
    ServerPort = ini.readString(kDabaServer, kPort, {});
}

void TINIMainObject::Write_Settings() const
{
    // Writes every field, including unchanged ones, so a save also stores the defaults read for
    // missing keys, e.g. company number 1.
    IniFile ini(dateiname);
    ini.writeInteger(kMandant, kNummer, Mandantnummer);
    ini.writeString(kBenutzer, kName, Lizenzcode);
    ini.writeString(kDatenpfad, kName, UserDataPath);
    ini.writeString(kDabaServer, kName, ServerName);
    ini.writeString(kDabaServer, kPort, ServerPort);
    ini.save();
}
