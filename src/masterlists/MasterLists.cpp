/*
 * Owns the process-wide set of seven selection lists: CreateMasterLists frees any previous set,
 * builds each list from the company folder plus its file name and loads it, and FreeMasterLists
 * resets every pointer to null.
 */
#include "MasterLists.h"

#include "config/AppEnvironment.h"
#include "platform/AppError.h"
#include "platform/ProcessSingleton.h"

namespace {

// Pairs a member of the set with the getter of its file name, so one loop creates all seven.
struct ListSlot {
    std::unique_ptr<TMasterList> TMasterLists::*list;
    QString (*fileName)();
};

// In the order the start-up loads them.
const ListSlot kSlots[] = {
    {&TMasterLists::FHerstellerListe, &TAppEnvironment::Get_FHerstellerDateiname},
    {&TMasterLists::FLinieListe, &TAppEnvironment::Get_FLinieDateiname},
    {&TMasterLists::FModellListe, &TAppEnvironment::Get_FModellDateiname},
    {&TMasterLists::GHerstellerListe, &TAppEnvironment::Get_GHerstellerDateiname},
    {&TMasterLists::GBezeichnungListe, &TAppEnvironment::Get_GBezeichnungDateiname},
    {&TMasterLists::GVerguetungListe, &TAppEnvironment::Get_GVerguetungDateiname},
    {&TMasterLists::BrillenartListe, &TAppEnvironment::Get_BrillenartDateiname},
};

} // namespace

TMasterLists &MasterLists()
{
    return ProcessSingleton<TMasterLists>::get();
}

void CreateMasterLists(uint8_t mandantnr)
{
    FreeMasterLists();
    const TAppEnvironment &env = AppEnvironment();
    // The folder and each file name are joined as they are, with no separator added here.
    const QString folder = env.AppDataPath() + env.Get_MandantDirname(mandantnr);
    for (const ListSlot &slot : kSlots) {
        auto &list = MasterLists().*slot.list;
        list = std::make_unique<TMasterList>(folder + slot.fileName());
        // A failed load is ignored per list; an unreadable file is already marked by load, so that
        // list will not be written over it.
        try {
            list->load();
        } catch (const AppError &) {
            // A missing list file is the normal case for a new company.
        }
    }
}

void FreeMasterLists()
{
    MasterLists() = {};
}
