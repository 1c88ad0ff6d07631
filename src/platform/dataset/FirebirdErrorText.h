#pragma once

#include <QString>

// Why an attach to a database failed, in German, in place of the client's English text, e.g.
// "Der Datenbankserver ist nicht erreichbar.". The texts complete a sentence such as
// "Verbindung zur Datenbank … fehlgeschlagen: %1".
namespace FirebirdErrorText {

// The reason for the first error code of a failed call's status vector.
QString fromCode(long code);

} // namespace FirebirdErrorText
