#pragma once

#include "Command.h"

// tarvix-cli next-numbers: the customer number and the order number that the next new customer and
// the next new order would get, from the current company's number range file and database. Writes
// nothing.
int RunNextNumbersCommand(CommandContext &context);
