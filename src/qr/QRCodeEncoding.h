#pragma once

#include <cstdint>

// How the text of a symbol becomes bits. The two UTF-8 values are named the other way round from
// what they write: qrUTF8NoBOM puts the mark EF BB BF in front, qrUTF8BOM does not. Stored data and
// the automatic choice depend on exactly this behaviour, so the names stay as they are.
enum class TQRCodeEncoding : std::uint8_t {
    qrAuto,
    qrNumeric,
    qrAlphanumeric,
    qrISO88591,
    qrUTF8NoBOM,
    qrUTF8BOM,
};
