#pragma once

#include "DruckvorschauData.h"

#include <QString>

// The print settings of section Druckvorschau: read whole at creation, written whole.
class TINIDruckvorschauObject {
public:
    explicit TINIDruckvorschauObject(const QString &dateiname);

    // Writes both keys; raises FileError.
    void Write_Settings() const;

    TDruckvorschauData DruckvorschauData;

private:
    QString dateiname;
};
