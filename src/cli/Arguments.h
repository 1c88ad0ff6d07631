#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The command line as text. An argument that starts with a byte order mark keeps it as its first
// character: it is text, never an option or a command word (the toolkit's own decoding drops it, so
// that "\xEF\xBB\xBF-h" would ask for the help).
QStringList DecodeArguments(const QList<QByteArray> &argBytes);
