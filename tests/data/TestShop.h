#pragma once

#include "TestDatabase.h"
#include "data/Daba.h"
#include "support/TestSupport.h"

#include <QStringList>

// A shop for window tests: a fresh home with number ranges and print settings at their start, a
// seeded database as the company's, its settings folder, and the data module connected to it.
class TTestShop {
public:
    explicit TTestShop(const QStringList &seed);

    TempHome Home;
    TTestDatabase Db;
    TDaba Daba;
};
