#pragma once

#include "platform/TextFile.h"

#include <QString>
#include <vector>

// A private-profile INI file, read and written the way the Windows profile functions do it:
// section and key names match without regard to case, missing files, sections and keys read as the
// default, and writing a key changes only that key's line. Every other line keeps its bytes.
class IniFile {
public:
    // Reads the file; a missing file is an empty one. Raises FileError when the file exists but cannot
    // be read, so that no object ever writes over settings it could not read.
    explicit IniFile(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Strict decimal conversion of the text read; raises ConvertError for anything else.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Replaces the file atomically; raises FileError when it cannot be written.
    void save() const;

    // The conversion every integer setting goes through: optional sign, decimal digits, 32 bits.
    static int toInteger(const QString &text);

private:
    using Line = TextFile::Line;

    static QString sectionName(const QString &line); // empty when the line is no section header
    static bool splitKey(const QString &line, QString *key, QString *value);

    qsizetype findSection(const QString &section) const; // index of the header line or -1
    qsizetype sectionEnd(qsizetype headerIndex) const;   // index of the next header or size()
    qsizetype findKey(const QString &section, const QString &key) const;
    void insertLine(qsizetype index, const QString &text);

    QString m_fileName;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QByteArray m_tail; // bytes after the last whole character, kept at the end
    QString m_newLine = QStringLiteral("\r\n");
    std::vector<Line> m_lines;
};
