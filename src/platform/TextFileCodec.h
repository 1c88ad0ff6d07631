#pragma once

#include <QByteArray>
#include <QString>

// The encodings a settings or list file may come in. A file is written back in the encoding it was
// read with, so that lines the program does not touch keep their bytes.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// Decoding is lossless: encoding the text (and the tail) in the encoding detect() names gives back
// every byte of the file, also bytes that are no valid text. A byte that is no part of valid UTF-8
// (a Windows editor appended to a UTF-8 file) becomes the lone surrogate U+DC80..U+DCFF of its value,
// which no valid UTF-8 decodes to, and is written back as that byte.
namespace TextFileCodec {

// Byte-order mark first; otherwise UTF-8 when the bytes are valid UTF-8, else Windows-1252.
TextEncoding detect(const QByteArray &bytes);

// Decodes the whole file; the byte-order mark is dropped, a U+FEFF after it is text. Bytes past the
// last whole character (the odd last byte of UTF-16) go to tail. Bytes that Windows-1252 leaves
// undefined map to the control characters of the same code.
QString decode(const QByteArray &bytes, TextEncoding encoding, QByteArray *tail);

// Encodes the text, with the byte-order mark where the encoding has one, and appends the tail.
QByteArray encode(const QString &text, TextEncoding encoding, const QByteArray &tail = {});

// True when every character of the text has a code in the encoding.
bool canEncode(const QString &text, TextEncoding encoding);

} // namespace TextFileCodec
