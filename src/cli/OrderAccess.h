#pragma once

#include <QString>
#include <cstdint>

class TDaba;

// The number given with --order; raises AppError when the text is no number.
int ParseAuftragsnummer(const QString &text);

// Opens the current company's database in the data module and makes the order and its customer the
// current rows of the order and the customer query; returns the company's number. Raises AppError
// when the database cannot be reached or the order or its customer is not found.
uint8_t OpenAuftrag(TDaba &daba, int anr);
