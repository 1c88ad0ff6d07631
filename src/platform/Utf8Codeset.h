#pragma once

// Makes the C library's character type UTF-8 when the locale names another codeset or none (LC_ALL=C,
// a locale that is not installed). The Firebird client converts file names into the codeset it finds
// at its first call, and Qt hands it UTF-8; under a codeset such as ASCII a database path with
// letters like "ö" cannot be opened. Call it after the application object exists (which applies
// the user's locale) and before the first call into the database client.
void UseUtf8Codeset();
