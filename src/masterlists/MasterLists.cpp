#include "MasterLists.h"

#include "config/AppEnvironment.h"
#include "platform/AppError.h"

TMasterList *FHerstellerListe = nullptr;
TMasterList *FLinieListe = nullptr;
TMasterList *FModellListe = nullptr;
TMasterList *GHerstellerListe = nullptr;
TMasterList *GBezeichnungListe = nullptr;
TMasterList *GVerguetungListe = nullptr;
TMasterList *BrillenartListe = nullptr;

namespace {

struct ListSlot {
    TMasterList **list;
    QString (*fileName)();
};

// In the order the start-up loads them.
const ListSlot kSlots[] = {
    {&FHerstellerListe, &TAppEnvironment::Get_FHerstellerDateiname},
    {&FLinieListe, &TAppEnvironment::Get_FLinieDateiname},
    {&FModellListe, &TAppEnvironment::Get_FModellDateiname},
    {&GHerstellerListe, &TAppEnvironment::Get_GHerstellerDateiname},
    {&GBezeichnungListe, &TAppEnvironment::Get_GBezeichnungDateiname},
    {&GVerguetungListe, &TAppEnvironment::Get_GVerguetungDateiname},
    {&BrillenartListe, &TAppEnvironment::Get_BrillenartDateiname},
};

} // namespace

void CreateMasterLists(uint8_t mandantnr)
{
    FreeMasterLists();
    const TAppEnvironment &env = AppEnvironment();
    const QString folder = env.AppDataPath() + env.Get_MandantDirname(mandantnr);
    for (const ListSlot &slot : kSlots) {
        *slot.list = new TMasterList(folder + slot.fileName());
        try {
            (*slot.list)->load();
        } catch (const AppError &) {
            // A missing list file is the normal case for a new company.
        }
    }
}

void FreeMasterLists()
{
    for (const ListSlot &slot : kSlots) {
        delete *slot.list;
        *slot.list = nullptr;
    }
}
