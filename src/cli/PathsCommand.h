#pragma once

#include "Command.h"

// tarvix-cli paths: every folder and setting the program would use now, one "Name: value" per line.
int RunPathsCommand(CommandContext &context);
