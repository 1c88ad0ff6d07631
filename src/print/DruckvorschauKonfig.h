#pragma once

#include "config/DruckvorschauData.h"

#include <cstdint>

// The print choices for the whole run: the paper medium and whether the passport code is printed.
class TDruckvorschauKonfig {
public:
    uint8_t Get_Medium() const { return Data.Medium; }
    void Set_Medium(uint8_t value) { Data.Medium = value; }
    uint8_t Get_QRCode() const { return Data.QRCode; }
    void Set_QRCode(uint8_t value) { Data.QRCode = value; }

    TDruckvorschauData Data;
};

// The process-wide print settings, created on first use.
TDruckvorschauKonfig &DruckvorschauKonfig();

// Tests start every case from fresh settings.
void ResetDruckvorschauKonfig();
