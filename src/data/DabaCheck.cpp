#include "DabaCheck.h"

#include "config/AppEnvironment.h"
#include "config/INIDabaDriverObject.h"
#include "platform/dataset/FirebirdClient.h"

#include <QFileInfo>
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
    const TAppEnvironment &env = AppEnvironment();
    // A configured server is assumed to hold the database. The port getter reports its default when
    // no port is stored, so a server name alone passes; the access string then still names the local
    // file, and the connection reports what it finds there.
    if (!env.Get_DabaServerName().isEmpty() && !env.Get_DabaServerPort().isEmpty())
        return true;
    return QFileInfo(zugriff).isFile();
}
