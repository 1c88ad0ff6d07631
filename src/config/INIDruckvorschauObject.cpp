/*
 * Reads and writes the two print preview settings of section Druckvorschau in the given INI file.
 * The constructor reads both keys; Write_Settings writes both and saves the file.
 */
#include "INIDruckvorschauObject.h"

#include "platform/IniFile.h"

namespace {
const QString kSection = QStringLiteral("Druckvorschau");
}

TINIDruckvorschauObject::TINIDruckvorschauObject(const QString &dateiname) : dateiname(dateiname)
{
    const IniFile ini(dateiname);
    // Missing keys default to the blank sheet and no code. The values are cut to 8 bits, so 257
    // reads as 1.
    DruckvorschauData.Medium = uint8_t(ini.readInteger(kSection, QStringLiteral("Medium"), 1));
    DruckvorschauData.QRCode = uint8_t(ini.readInteger(kSection, QStringLiteral("QRCode"), 0));
}

void TINIDruckvorschauObject::Write_Settings() const
{
    IniFile ini(dateiname);
    ini.writeInteger(kSection, QStringLiteral("Medium"), DruckvorschauData.Medium);
    ini.writeInteger(kSection, QStringLiteral("QRCode"), DruckvorschauData.QRCode);
    ini.save();
}
