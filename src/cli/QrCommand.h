#pragma once

#include "Command.h"

#include <QString>
#include <optional>

// tarvix-cli qr: encodes a text as a QR symbol at level L and prints its modules or writes a PNG file.
int RunQrCommand(CommandContext &context);

// --png DATEI and --scale N, the options of every command that writes a QR code as a PNG file.
struct TQrPngOptions {
    std::optional<QString> PngFile;
    int Scale = 8;
};

// Takes the option when it is --png or --scale, with its value from args at next, and moves next
// past the value; false for any other option. Raises AppError for a missing, empty or invalid value.
bool TakeQrPngOption(const QString &option, const QStringList &args, qsizetype &next, TQrPngOptions &png);

// Writes the text's QR code as tarvix-cli qr --png writes it with its default encoding and quiet
// zone; nothing without a file name. Raises AppError when the text makes no code or the file fails.
void WriteQrPng(const QString &text, const TQrPngOptions &png);
