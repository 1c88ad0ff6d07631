/*
 * Defines one row per list editor; each ties the dialog's caption, prompt and object-name suffix
 * to one member of the shared lists, names the getter of the file and the section holding the
 * dialog's placement, and gives the question asked on closing with an unsaved change in the entry
 * count. The rows have static storage, so an editor may keep a reference to its row for its whole
 * life.
 */
#include "MasterListEditRow.h"

#include "config/AppEnvironment.h"

namespace MasterListEditRows {

// caption, prompt, control name, list, placement file, section, save question
const TMasterListEditRow Brillenart{"Brillenarten",
                                    "neue Brillenart eingeben:",
                                    "Brillenart",
                                    &TMasterLists::BrillenartListe,
                                    &TAppEnvironment::Get_AuftragINIDateiname,
                                    "SettingsBrillenart",
                                    "Sollen die Brillenarten gespeichert werden?"};
// Shares the placement file of Brillenart; only the section differs, so each editor keeps its own
// size and position.
const TMasterListEditRow GlasHersteller{"Glashersteller",
                                        "neuen Glashersteller eingeben:",
                                        "Hersteller",
                                        &TMasterLists::GHerstellerListe,
                                        &TAppEnvironment::Get_AuftragINIDateiname,
                                        "SettingsGlasHersteller",
                                        "Sollen die Glashersteller gespeichert werden?"};
// The caption stays singular while the save question speaks of the list in the plural.
const TMasterListEditRow GlasBezeichnung{"Glasbezeichnung",
                                         "neue Glasbezeichnung eingeben:",
                                         "Bezeichnung",
                                         &TMasterLists::GBezeichnungListe,
                                         &TAppEnvironment::Get_AuftragINIDateiname,
                                         "SettingsGlasBezeichnung",
                                         "Sollen die Glasbezeichnungen gespeichert werden?"};
// Caption and prompt carry ü as UTF-8; the control name and section spell it ue, keeping the
// object names ASCII.
const TMasterListEditRow GlasVerguetung{"Glasvergütung",
                                        "neue Glasvergütung eingeben:",
                                        "Verguetung",
                                        &TMasterLists::GVerguetungListe,
                                        &TAppEnvironment::Get_AuftragINIDateiname,
                                        "SettingsGlasVerguetung",
                                        "Sollen die Glasvergütungen gespeichert werden?"};
// Uses the control name "Hersteller" like GlasHersteller, so both editors name their boxes
// ED_Hersteller and LBX_Hersteller; a lookup by object name must also know the dialog. The frame
// rows take their placement from Get_ArtikelINIDateiname instead.
const TMasterListEditRow FassungHersteller{"Hersteller von Brillenfassungen",
                                           "neuen Hersteller eingeben:",
                                           "Hersteller",
                                           &TMasterLists::FHerstellerListe,
                                           &TAppEnvironment::Get_ArtikelINIDateiname,
                                           "SettingsFassungHersteller",
                                           "Sollen die Fassungshersteller gespeichert werden?"};
// Every row has its own section name, which keeps placements apart where the file is shared.
const TMasterListEditRow FassungLinie{"Brillenfassungen Linie",
                                      "neue Linie eingeben:",
                                      "Linie",
                                      &TMasterLists::FLinieListe,
                                      &TAppEnvironment::Get_ArtikelINIDateiname,
                                      "SettingsFassungLinie",
                                      "Sollen die Fassungslinien gespeichert werden?"};
// The list member is the unique_ptr inside the set, read through the pointer to member when the
// editor opens or saves.
const TMasterListEditRow FassungModell{"Fassungsmodell",
                                       "neues Modell eingeben:",
                                       "Modell",
                                       &TMasterLists::FModellListe,
                                       &TAppEnvironment::Get_ArtikelINIDateiname,
                                       "SettingsFassungModell",
                                       "Sollen die Fassungsmodelle gespeichert werden?"};

} // namespace MasterListEditRows
