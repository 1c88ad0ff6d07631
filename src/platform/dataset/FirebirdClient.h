#pragma once

#include <QString>

// The Firebird client library, loaded at run time so that a machine without it reports a missing
// driver instead of failing to start.
class TFirebirdClient {
public:
    // Loads the library from the given folder when it lies there, else from the system's library
    // path; false when it cannot be loaded. Once loaded, it stays loaded.
    static bool Load(const QString &folder, const QString &libraryName);
    // Creates an empty UTF-8 database at a local path or a server's host/port:path; raises
    // DatabaseError with the client's text.
    static void CreateDatabase(const QString &access, const QString &user, const QString &password);
    // Right before every attach. When the program handles SIGTERM and SIGINT itself, the client
    // must not act on them: it would close every connection and leave the program running without
    // its database. Also keeps the client 3.0.11 from spinning in an attach after a signal.
    static void PrepareAttach();

    // Whether the access string names a database server (host:path or host/port:path); a local
    // path on this system starts with a slash.
    static bool IsServerAccess(const QString &access);
    // Attaches once and detaches again, giving up after the given number of seconds; returns why it
    // failed, in German, empty when it worked. Qt's driver cannot pass a connect timeout, and a server that
    // accepts the connection but never answers would hold its attach for three minutes.
    static QString TryAttach(const QString &access, const QString &user, const QString &password,
                             int timeoutSeconds);
};
