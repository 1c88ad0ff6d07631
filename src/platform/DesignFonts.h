#pragma once

#include <QString>

// The windows are drawn for Tahoma. Debian's fonts-wine ships a face with Tahoma's metrics that
// fontconfig does not list; it is registered with the application where it is installed, so that
// captions and values take the width they were designed for. Returns whether the regular face is
// registered. The folder is a parameter for tests.
bool RegisterDesignFonts(const QString &folder = QStringLiteral("/usr/share/wine/fonts"));
