/*
 * Lists the folders and settings from the environment for the company that PrepareFolders selects,
 * as name and value lines in a fixed order. Any arguments give status 2; a failure of
 * PrepareFolders gives status 1.
 */
#include "PathsCommand.h"

#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "platform/AppError.h"

int RunPathsCommand(CommandContext &context)
{
    if (!context.args.isEmpty()) {
        context.err << "Aufruf: tarvix-cli paths\n";
        return 2;
    }
    // The 1 is only a starting value; a failing PrepareFolders returns before it is used.
    uint8_t mandant = 1;
    try {
        mandant = TStartup::PrepareFolders();
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    const TAppEnvironment &env = AppEnvironment();
    const QList<QPair<const char *, QString>> rows = {
        {"AppPath", env.AppPath()},
        {"AppDataPath", env.AppDataPath()},
        {"CommonAppDataPath", env.CommonAppDataPath()},
        {"LocalAppDataPath", env.LocalAppDataPath()},
        {"CommonDocumentsPath", env.CommonDocumentsPath()},
        {"MandantNummer", QString::number(mandant)},
        {"MandantDirname", env.Get_MandantDirname(mandant)},
        {"Datenbankpfad", env.Get_Datenbankpfad(mandant)},
        {"DabaZugriffStr", env.Get_DabaZugriffStr(mandant)},
        {"MainINI", env.AppDataPath() + env.Get_MainINIDateiname()},
        {"NummernkreisINI", env.Get_Datenbankpfad(mandant) + env.Get_NummernkreisINIDateiname()},
        {"Lizenzcode", env.Get_Lizenzcode()},
        {"UserDataPath", env.Get_UserDataPath()},
        {"DabaServerName", env.Get_DabaServerName()},
        {"DabaServerPort", env.Get_DabaServerPort()},
    };
    for (const auto &[name, value] : rows)
        context.out << name << ": " << value << '\n';
    return 0;
}
