#pragma once

#include <QByteArray>
#include <QString>

// The encodings a settings or list file may come in. A file is written back in the encoding it was
// read with, so that lines the program does not touch keep their bytes.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

namespace TextFileCodec {

// Byte-order mark first; otherwise UTF-8 when the bytes are valid UTF-8, else Windows-1252.
TextEncoding detect(const QByteArray &bytes);

// Decodes the whole file, byte-order mark dropped. Lossless for every encoding: bytes that
// Windows-1252 leaves undefined map to the control characters of the same code.
QString decode(const QByteArray &bytes, TextEncoding encoding);

// Encodes the text, with the byte-order mark where the encoding has one.
QByteArray encode(const QString &text, TextEncoding encoding);

// True when every character of the text has a code in the encoding.
bool canEncode(const QString &text, TextEncoding encoding);

} // namespace TextFileCodec
