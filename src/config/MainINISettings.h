#pragma once

#include <QString>

// What the server and personalisation dialogs save: the environment takes the new values at once,
// and the main INI keeps them for the next start. The file's other keys are written as the file
// holds them at that moment, so a change made there by hand in the meantime survives.
class TMainINISettings {
public:
    // Database folder (user data path), server name and port; an empty port reaches the file as the
    // environment's default port. Raises ConvertError or FileError from the main INI file.
    static void SaveServer(const QString &pfad, const QString &servername, const QString &serverport);
    // The user name the spectacle passport is issued under.
    static void SaveBenutzername(const QString &name);
};
