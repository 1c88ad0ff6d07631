#pragma once

#include "MasterList.h"

#include <cstdint>
#include <memory>

// The seven selection lists of the order dialog and the list editors, alive from start-up until the
// main window closes; each is null outside that time.
struct TMasterLists {
    std::unique_ptr<TMasterList> FHerstellerListe;
    std::unique_ptr<TMasterList> FLinieListe;
    std::unique_ptr<TMasterList> FModellListe;
    std::unique_ptr<TMasterList> GHerstellerListe;
    std::unique_ptr<TMasterList> GBezeichnungListe;
    std::unique_ptr<TMasterList> GVerguetungListe;
    std::unique_ptr<TMasterList> BrillenartListe;
};

// The process-wide lists.
TMasterLists &MasterLists();

// Creates the seven lists for the company's folder and loads each from its file. A list whose file
// is missing or unreadable stays empty; the next list is loaded all the same.
void CreateMasterLists(uint8_t mandantnr);

// Frees the lists without saving them.
void FreeMasterLists();
