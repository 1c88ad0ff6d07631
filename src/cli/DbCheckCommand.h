#pragma once

#include "Command.h"

// tarvix-cli db-check: connects exactly as the program does at start (driver test, database test,
// connection, both queries) and reports the access string and the numbers of customers and orders.
int RunDbCheckCommand(CommandContext &context);
