#pragma once

#include <QString>

// The start-up tests that decide whether a connection is attempted at all.

// True when the driver is in place: every file of the main INI's DabaSettings list lies in the
// program folder; without a list, Qt's QIBASE driver is there and the Firebird client library
// loads (from the program folder first, else from the system's library path).
bool Check_DabaTreiber();

// True when the database can be expected to be reachable: a local access string names an existing
// file. A server's access string (host/port:path) cannot be tested here; it passes, and the
// connection reports what the server says.
bool Check_DabaExists(const QString &zugriff);

// Whether an access string names a database on a server (host/port:path or host:path).
bool IsServerZugriff(const QString &zugriff);
