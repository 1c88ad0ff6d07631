/*
 * Resets number ranges and print settings, seeds the database, makes its folder the user data
 * path, then connects the data module.
 */
#include "TestShop.h"

#include "config/AppEnvironment.h"
#include "orders/Nummernkreis.h"
#include "print/DruckvorschauKonfig.h"

#include <QDir>

TTestShop::TTestShop(const QStringList &seed)
{
    ResetNummernkreis();
    ResetDruckvorschauKonfig();
    Db.Seed(seed);
    AppEnvironment().Set_UserDataPath(Db.Folder());
    QDir().mkpath(Home.userFolder() + QStringLiteral("M1"));
    Daba.Connect(Db.Path());
}
