#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTextStream>

// What every command of tarvix-cli gets: its arguments (without the command word) and the two
// output streams. The command returns the process's exit status.
struct CommandContext {
    QStringList args;
    QTextStream &out;
    QTextStream &err;
    // The same arguments as the system handed them over, for a command that needs their exact bytes.
    QList<QByteArray> argBytes;
};

using CommandFunction = int (*)(CommandContext &context);
