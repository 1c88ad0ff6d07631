#include "DabaCheck.h"

#include "config/AppEnvironment.h"
#include "config/INIDabaDriverObject.h"
#include "platform/FirebirdClient.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>

bool Check_DabaTreiber()
{
    const TAppEnvironment &env = AppEnvironment();
    const QStringList files =
        TINIDabaDriverObject(env.AppDataPath() + env.Get_MainINIDateiname()).Get_FileList();
    if (files.isEmpty())
        return QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")) &&
               TFirebirdClient::Load(env.AppPath(), env.Get_Datenbanktreibername());
    return std::all_of(files.begin(), files.end(),
                       [&](const QString &file) { return QFileInfo(env.AppPath() + file).isFile(); });
}

bool Check_DabaExists(const QString &zugriff)
{
    return IsServerZugriff(zugriff) || QFileInfo(zugriff).isFile();
}

// A host name has neither "/" nor ":"; a local path either starts with "/" or has no ":" after
// a host part.
bool IsServerZugriff(const QString &zugriff)
{
    static const QRegularExpression server(QStringLiteral("^[^/:]+(/[^/:]*)?:"));
    return server.match(zugriff).hasMatch();
}
