#pragma once

#include <cstdint>

// The print choices of section Druckvorschau: Medium 1 prints on a blank sheet with letterhead,
// 2 on the shop's letter paper; QRCode 1 prints the passport code.
struct TDruckvorschauData {
    uint8_t Medium = 1;
    uint8_t QRCode = 0;

    bool operator==(const TDruckvorschauData &) const = default;
};
