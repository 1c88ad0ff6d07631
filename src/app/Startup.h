#pragma once

#include <cstdint>

struct TDabaZugang;

// The steps of the start-up that need no window, shared by the main window and tarvix-cli.
// Each raises ConvertError for a malformed number in its INI file and FileError for a file that
// cannot be read; the company and the number ranges then count as unread (Check_Gelesen).
class TStartup {
public:
    // Folders and seed files.
    static void CheckAppPath();
    // The main INI into the environment; returns the company number.
    static uint8_t ReadMainINI();
    // Both of the above, as tarvix-cli needs them.
    static uint8_t PrepareFolders();

    static void LoadMandant(uint8_t mandantnr);
    static void LoadNummernkreis(uint8_t mandantnr);
    static void LoadDruckvorschau(uint8_t mandantnr);
    static void LoadMasterLists(uint8_t mandantnr);
    // The company's database as the environment names it.
    static TDabaZugang DabaZugang(uint8_t mandantnr);
};
