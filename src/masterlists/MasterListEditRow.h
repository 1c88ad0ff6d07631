#pragma once

#include "MasterLists.h"

#include <QString>
#include <memory>

// What tells the seven list editors apart. The texts are UTF-8.
struct TMasterListEditRow {
    const char *caption;
    const char *prompt;
    const char *controlName; // the entry box is "ED_" + this, the list box "LBX_" + this
    std::unique_ptr<TMasterList> TMasterLists::*list;
    QString (*placementFile)(); // a file of the company folder
    const char *section;
    const char *saveQuestion;
};

// One row per editor, named after its dialog.
namespace MasterListEditRows {
extern const TMasterListEditRow Brillenart;
extern const TMasterListEditRow GlasHersteller;
extern const TMasterListEditRow GlasBezeichnung;
extern const TMasterListEditRow GlasVerguetung;
extern const TMasterListEditRow FassungHersteller;
extern const TMasterListEditRow FassungLinie;
extern const TMasterListEditRow FassungModell;
} // namespace MasterListEditRows
