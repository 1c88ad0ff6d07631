#pragma once

#include "Command.h"

// tarvix-cli init-db [--company N] [--path DATEI] [--demo | --synthetic KUNDEN AUFTRAEGE]:
// creates the database of the current (or the given) company from the schema; never touches an
// existing file. --demo fills a few customers and orders, --synthetic many generated ones; both
// write the number range file beside the database.
int RunInitDbCommand(CommandContext &context);
