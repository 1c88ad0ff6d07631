#pragma once

#include "Mandant.h"

#include <QString>

// One company's section "Mandant<n>" of the company INI file.
class TINIMandantObject {
public:
    TINIMandantObject(const QString &dateiname, uint8_t mnr);

    // Writes section "Mandant<mnr>": MNR first, then the nineteen texts; raises FileError.
    void Write_Settings(uint8_t mnr) const;

    TMandantData MandantData;

private:
    QString dateiname;
};
