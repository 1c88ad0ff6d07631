#pragma once

#include "platform/TextFileCodec.h"

#include <QString>
#include <QStringList>

// One selection list: texts in file order, one per line of its file. The list keeps the encoding
// its file was read in and writes itself back in it.
class TMasterList {
public:
    explicit TMasterList(const QString &fileName) : m_fileName(fileName) {}

    const QString &fileName() const { return m_fileName; }

    // Replaces the content with the file's lines. Raises FileError when the file cannot be read;
    // the list then stays as it was.
    void load();
    // Writes every entry followed by CR LF; raises FileError. Creates no folders. A list whose file
    // exists but could not be read is never written, so that the file keeps its entries.
    void save() const;

    void append(const QString &text) { m_items.append(text); }
    void replace(const QStringList &items) { m_items = items; }
    QStringList items() const { return m_items; }

private:
    QString m_fileName;
    QStringList m_items;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    QByteArray m_tail; // bytes after the last whole character, kept at the end
    bool m_unreadable = false;
};
