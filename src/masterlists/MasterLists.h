#pragma once

#include "MasterList.h"

#include <cstdint>

// The seven selection lists of the order dialog, alive from start-up until the main window closes.
extern TMasterList *FHerstellerListe;
extern TMasterList *FLinieListe;
extern TMasterList *FModellListe;
extern TMasterList *GHerstellerListe;
extern TMasterList *GBezeichnungListe;
extern TMasterList *GVerguetungListe;
extern TMasterList *BrillenartListe;

// Creates the seven lists for the company's folder and loads each from its file. A list whose file
// is missing or unreadable stays empty; the next list is loaded all the same.
void CreateMasterLists(uint8_t mandantnr);

// Frees the lists without saving them.
void FreeMasterLists();
