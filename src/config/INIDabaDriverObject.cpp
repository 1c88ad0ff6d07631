/*
 * Reads the list of driver files from section DabaSettings once, on construction.
 */
#include "INIDabaDriverObject.h"

#include "platform/IniFile.h"

TINIDabaDriverObject::TINIDabaDriverObject(const QString &dateiname)
{
    const IniFile ini(dateiname);
    // n counts from 1, and the first gap ends the list; with only File1 and File3 present, only
    // File1 is taken.
    for (int n = 1;; ++n) {
        const QString file =
            ini.readString(QStringLiteral("DabaSettings"), QStringLiteral("File%1").arg(n), {});
        if (file.isEmpty())
            break;
        filelist.append(file);
    }
}
