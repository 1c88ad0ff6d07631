#pragma once

#include "data/Daba.h"

#include <QTemporaryDir>
#include <QTextStream>

// A synthetic shop database in a temporary folder with the data module connected to it; how long
// the filling took is printed, since it is no part of any measurement.
class TBenchDatabase {
public:
    TBenchDatabase(int kunden, int auftraege, QTextStream &out);

    TDaba &Daba() { return m_daba; }

private:
    QTemporaryDir m_folder;
    TDaba m_daba;
};
