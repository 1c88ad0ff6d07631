#pragma once

#include "Command.h"

// tarvix-cli qr: encodes a text as a QR symbol at level L and prints its modules or writes a PNG file.
int RunQrCommand(CommandContext &context);
