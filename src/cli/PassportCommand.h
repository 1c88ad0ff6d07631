#pragma once

#include "Command.h"

// tarvix-cli passport --order ANR [--png DATEI [--scale N]]: prints the spectacle passport text of an
// order of the current company, built from the order and its customer under the user name of the
// main INI, and with --png also writes its QR code as tarvix-cli qr --png does. Changes nothing.
int RunPassportCommand(CommandContext &context);
