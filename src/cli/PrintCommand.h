#pragma once

#include "Command.h"

// tarvix-cli print --order ANR --pdf DATEI [--medium 1|2] [--qr | --no-qr]: writes the order sheet of
// an order of the current company as PDF, laid out as the print preview lays it out. Medium and QR
// code come from the options, else from the company's print settings, which stay unchanged.
int RunPrintCommand(CommandContext &context);
