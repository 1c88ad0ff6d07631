/*
 * The start-up steps each read one piece of configuration into a program-wide object: the main INI
 * into the environment, then the company's settings, number ranges, print-preview settings and
 * master lists. Every step after ReadMainINI takes the company number that ReadMainINI returns.
 * The callers shown run PrepareFolders before DabaZugang.
 */
#include "Startup.h"

#include "config/AppEnvironment.h"
#include "config/INIDruckvorschauObject.h"
#include "config/INIMainObject.h"
#include "config/Mandant.h"
#include "data/Daba.h"
#include "masterlists/MasterLists.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "print/DruckvorschauKonfig.h"

void TStartup::CheckAppPath()
{
    AppEnvironment().CheckAppPath();
}

uint8_t TStartup::ReadMainINI()
{
    TAppEnvironment &env = AppEnvironment();
    // A local object that reads the main INI, found in the app data folder under the main INI file
    // name; its values are copied into the environment.
    const TINIMainObject MainINIObject(env.AppDataPath() + env.Get_MainINIDateiname());
    env.Set_Lizenzcode(MainINIObject.Get_Lizenzcode());
    env.Set_UserDataPath(MainINIObject.Get_UserDataPath());
    env.Set_DabaServerName(MainINIObject.Get_ServerName());
    env.Set_DabaServerPort(MainINIObject.Get_ServerPort());
    return MainINIObject.Get_Mandantnummer();
}

uint8_t TStartup::PrepareFolders()
{
    CheckAppPath();
    return ReadMainINI();
}

void TStartup::LoadMandant(uint8_t mandantnr)
{
    const TAppEnvironment &env = AppEnvironment();
    Mandant().Laden(env.AppDataPath() + env.Get_MandantINIDateiname(), mandantnr);
}

void TStartup::LoadNummernkreis(uint8_t mandantnr)
{
    TNummernkreisFile::Laden(Nummernkreis(), mandantnr);
}

void TStartup::LoadDruckvorschau(uint8_t mandantnr)
{
    const TAppEnvironment &env = AppEnvironment();
    // The print-preview INI lies in the company's own folder below the app data path.
    const TINIDruckvorschauObject DruckvorschauINIObject(
        env.AppDataPath() + env.Get_MandantDirname(mandantnr) + env.Get_EinstellungINIDateiname());
    // Replaces the shared print-preview data as a whole.
    DruckvorschauKonfig().Data = DruckvorschauINIObject.DruckvorschauData;
}

void TStartup::LoadMasterLists(uint8_t mandantnr)
{
    CreateMasterLists(mandantnr);
}

TDabaZugang TStartup::DabaZugang(uint8_t mandantnr)
{
    const TAppEnvironment &env = AppEnvironment();
    // The access string, the program path and the driver name, in the order of the struct's
    // members.
    return {env.Get_DabaZugriffStr(mandantnr), env.AppPath(), env.Get_Datenbanktreibername()};
}
