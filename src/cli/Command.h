#pragma once

#include <QStringList>
#include <QTextStream>

// What every command of tarvix-cli gets: its arguments (without the command word) and the two
// output streams. The command returns the process's exit status.
struct CommandContext {
    QStringList args;
    QTextStream &out;
    QTextStream &err;
};

using CommandFunction = int (*)(CommandContext &context);
