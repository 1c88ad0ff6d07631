#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file. A regular file, or a new one, is replaced only once its successor is complete,
// so that a crash or a full disk never leaves half a file; anything else in its place, such as a
// device, is written to as it is, since a file put there would replace it. A folder or a
// write-protected file is refused. Raises FileError with a German reason. Creates no folders.
void WriteWholeFile(const QString &fileName, const QByteArray &bytes);
