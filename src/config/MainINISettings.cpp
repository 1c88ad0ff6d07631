/*
 * Saves what the server and user-name dialogs change. Each function first puts the new values into
 * the process environment. It then loads the main INI file fresh, copies the values from the
 * environment into it and writes it.
 */
#include "MainINISettings.h"

#include "config/AppEnvironment.h"
#include "config/INIMainObject.h"

namespace {

QString mainINIFile()
{
    const TAppEnvironment &env = AppEnvironment();
    return env.AppDataPath() + env.Get_MainINIDateiname();
}

} // namespace

void TMainINISettings::SaveServer(const QString &pfad, const QString &servername, const QString &serverport)
{
    TAppEnvironment &env = AppEnvironment();
    env.Set_UserDataPath(pfad);
    env.Set_DabaServerName(servername);
    env.Set_DabaServerPort(serverport);

    // The values come back from the environment rather than from the parameters, so the file
    // stores whatever the environment's setters made of them.
    TINIMainObject MainINIObject(mainINIFile());
    MainINIObject.Set_UserDataPath(env.Get_UserDataPath());
    MainINIObject.Set_ServerName(env.Get_DabaServerName());
    MainINIObject.Set_ServerPort(env.Get_DabaServerPort());
    MainINIObject.Write_Settings();
}

void TMainINISettings::SaveBenutzername(const QString &name)
{
    TAppEnvironment &env = AppEnvironment();
    env.Set_Lizenzcode(name);

    TINIMainObject MainINIObject(mainINIFile());
    MainINIObject.Set_Lizenzcode(env.Get_Lizenzcode());
    MainINIObject.Write_Settings();
}
