#pragma once

#include <QString>

// The start-up tests that decide whether a connection is attempted at all.

// True when the driver is in place: every file of the main INI's DabaSettings list lies in the
// program folder; without a list, Qt's QIBASE driver is there and the Firebird client library
// loads (from the program folder first, else from the system's library path).
bool Check_DabaTreiber();

// True when the database can be expected to be reachable: a database server is configured (it
// cannot be tested from here; the connection reports what the server says), or the access string
// names an existing file.
bool Check_DabaExists(const QString &zugriff);
