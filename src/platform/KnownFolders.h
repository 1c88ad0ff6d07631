#pragma once

#include <QString>

// The known folders of the system, by their Windows CSIDL numbers, mapped to the XDG locations.
namespace KnownFolders {

constexpr int kRoamingAppData = 26;  // $XDG_CONFIG_HOME, else ~/.config
constexpr int kLocalAppData = 28;    // $XDG_DATA_HOME, else ~/.local/share
constexpr int kCommonAppData = 35;   // first entry of $XDG_CONFIG_DIRS, else /etc/xdg
constexpr int kCommonDocuments = 46; // the user's documents folder, else ~/Documents

// The folder's path without a trailing delimiter, or an empty text for an unknown number and for a
// folder in the home folder when HOME names none. Nothing is created.
QString path(int folderId);

// The folder of the running executable, without a trailing delimiter.
QString executableFolder();

} // namespace KnownFolders
