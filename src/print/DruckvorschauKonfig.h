#pragma once

#include <cstdint>

// The print choices: Medium 1 prints on a blank sheet with letterhead, 2 on the shop's letter paper;
// QRCode 1 prints the passport code.
class TDruckvorschauKonfig {
public:
    uint8_t Get_Medium() const { return Medium; }
    void Set_Medium(uint8_t value) { Medium = value; }
    uint8_t Get_QRCode() const { return QRCode; }
    void Set_QRCode(uint8_t value) { QRCode = value; }

private:
    uint8_t Medium = 1;
    uint8_t QRCode = 0;
};

// The process-wide print settings, created on first use.
TDruckvorschauKonfig &DruckvorschauKonfig();

// Tests start every case from fresh settings.
void ResetDruckvorschauKonfig();
