#include "MasterList.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

void TMasterList::load()
{
    const auto content = TextFile::read(m_fileName);
    if (!content)
        throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(m_fileName));
    QStringList items;
    for (const TextFile::Line &line : TextFile::splitLines(content->text))
        items.append(line.text);
    m_items = items;
    m_encoding = content->encoding;
}

void TMasterList::save() const
{
    QString text;
    for (const QString &item : m_items)
        text += item + QStringLiteral("\r\n");
    TextFile::write(m_fileName, text, m_encoding);
}
