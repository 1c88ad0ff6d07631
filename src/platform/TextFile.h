#pragma once

#include "platform/TextFileCodec.h"

#include <QString>
#include <optional>
#include <vector>

// Whole text files of the system (settings and lists), read with their encoding detected and
// replaced atomically, so that a crash or a full disk never leaves half a file.
namespace TextFile {

struct Content {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray tail; // bytes past the last whole character, written back after the text
};

struct Line {
    QString text;
    QString eol; // "\r\n", "\n", "\r", or empty for a last line without a line end
};

// Splits at CR LF, LF or CR. A line end at the very end makes no extra empty line.
std::vector<Line> splitLines(const QString &text);

// The file's text, or nothing when it is missing. Raises FileError when the file exists but cannot
// be read: taken as empty, it would be replaced by the next write. A file that still holds what this
// process last wrote into it is read in the encoding it was written in (see setEncodingRecord), not guessed
// anew: a Windows-1252 file whose only invalid UTF-8 was just replaced must not turn UTF-8.
std::optional<Content> read(const QString &fileName);

// Writes the text in its encoding, the tail after it; a text the encoding cannot hold is written as
// UTF-8 instead of being lost. Raises FileError when the file cannot be written. Creates no folders.
void write(const QString &fileName, const Content &content);

// Names the file that keeps, across restarts, the encoding of each file written in an encoding its
// bytes alone would not tell (Windows-1252 that happens to be valid UTF-8), and reads it. Without
// one, this is known only until the program ends.
void setEncodingRecord(const QString &recordFile);

} // namespace TextFile
