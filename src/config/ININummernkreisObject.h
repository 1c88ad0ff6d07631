#pragma once

#include "NummernkreisData.h"

#include <QString>

// The number range file beside the database: read whole at creation, written whole.
class TININummernkreisObject {
public:
    explicit TININummernkreisObject(const QString &dateiname);

    // Writes all five keys; raises FileError.
    void Write_Settings() const;

    TNummernkreisData NummernkreisData;

private:
    QString dateiname;
};
