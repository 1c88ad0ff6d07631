#pragma once

#include "Command.h"

// tarvix-cli find-customer [--name N] [--first-name V] [--town O]: runs the customer search of the
// program on the current company's customers in the list's initial order (surname, first name) and
// prints "full KNR", "near KNR" or "none"; the exit status is 0 for each of the three.
int RunFindCustomerCommand(CommandContext &context);
