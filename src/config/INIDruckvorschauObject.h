#pragma once

#include <QString>
#include <cstdint>

// The print settings of section Druckvorschau: the paper medium and whether the passport code is printed.
class TINIDruckvorschauObject {
public:
    explicit TINIDruckvorschauObject(const QString &dateiname);

    uint8_t Get_Medium() const { return Medium; }
    void Set_Medium(uint8_t value) { Medium = value; }
    uint8_t Get_QRCode() const { return QRCode; }
    void Set_QRCode(uint8_t value) { QRCode = value; }

    void Write_Settings() const;

private:
    QString dateiname;
    uint8_t Medium = 1;
    uint8_t QRCode = 0;
};
