/*
 * Reads a selection list from its text file line by line and writes it back with CR LF endings in
 * the encoding and with the trailing bytes found on reading. A failed read marks the list so that
 * save refuses to write it until a later read succeeds.
 */
#include "MasterList.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

void TMasterList::load()
{
    std::optional<TextFile::Content> content;
    try {
        content = TextFile::read(m_fileName);
    } catch (const FileError &) {
        m_unreadable = true;
        throw;
    }
    // An empty read result still clears the mark before it is raised.
    m_unreadable = false;
    if (!content)
        throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(m_fileName));
    QStringList items;
    for (const TextFile::Line &line : TextFile::splitLines(content->text))
        items.append(line.text);
    // Assigned only after the whole split, so a throw leaves the items as they were.
    m_items = items;
    m_encoding = content->encoding;
    m_tail = content->tail;
}

void TMasterList::save() const
{
    // The list holds only what was added since: writing it would lose every entry of the file.
    if (m_unreadable)
        throw FileError(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden und wird deshalb nicht "
                                       "überschrieben.")
                            .arg(m_fileName));
    TextFile::Content content{QString(), m_encoding, m_tail};
    for (const QString &item : m_items)
        content.text += item + QStringLiteral("\r\n");
    TextFile::write(m_fileName, content);
}
