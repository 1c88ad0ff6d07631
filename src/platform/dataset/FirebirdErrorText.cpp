/*
 * Turns the first error code of a failed Firebird call into a German reason for the user, grouping
 * network, login, file and server-state codes into one sentence each.
 */
#include "FirebirdErrorText.h"

#include <ibase.h>

namespace FirebirdErrorText {

QString fromCode(long code)
{
    // Codes that mean the same to the user share one text, e.g. a failed connect and a failed host
    // look-up both read as unreachable.
    switch (code) {
    case isc_network_error:
    case isc_net_connect_err:
    case isc_net_lookup_err:
        return QStringLiteral("Der Datenbankserver ist nicht erreichbar.");
    case isc_net_read_err:
    case isc_net_write_err:
        return QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen.");
    case isc_connect_reject:
        return QStringLiteral("Der Datenbankserver hat die Verbindung abgelehnt.");
    case isc_login:
        return QStringLiteral("Der Datenbankserver hat Benutzername oder Passwort abgelehnt.");
    case isc_io_error:
    case isc_io_open_err:
        return QStringLiteral("Die Datenbankdatei wurde nicht gefunden oder lässt sich nicht öffnen.");
    case isc_bad_db_format:
        return QStringLiteral("Die Datei ist keine Firebird-Datenbank.");
    case isc_no_priv:
        return QStringLiteral("Keine Berechtigung für die Datenbank.");
    case isc_unavailable:
        return QStringLiteral("Der Datenbankserver ist nicht verfügbar.");
    case isc_shutdown:
        return QStringLiteral("Die Datenbank ist heruntergefahren.");
    default:
        // Any other code is shown as its number, so the reason stays traceable in the client's
        // error list.
        return QStringLiteral("Der Datenbankserver meldet den Fehler %1.").arg(code);
    }
}

} // namespace FirebirdErrorText
