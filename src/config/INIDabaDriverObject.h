#pragma once

#include <QString>
#include <QStringList>

// The driver files that must lie in the program folder: keys File1, File2 … of section DabaSettings,
// up to the first missing or empty key.
class TINIDabaDriverObject {
public:
    explicit TINIDabaDriverObject(const QString &dateiname);

    const QStringList &Get_FileList() const { return filelist; }

private:
    QStringList filelist;
};
