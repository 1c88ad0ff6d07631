/*
 * Holds an INI file as a list of lines, each keeping its own line end. The lines are read through
 * TextFile and written back with the same encoding and trailing bytes. Every lookup scans
 * linearly: findSection takes the first header matching case-insensitively, sectionEnd runs to the
 * next header, and findKey searches the lines in between. Writing edits one existing line or
 * inserts new ones using the first line end seen in the file, or CRLF when none is seen. Nothing
 * reaches the disk until save().
 */
#include "IniFile.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

IniFile::IniFile(const QString &fileName) : m_fileName(fileName)
{
    const auto content = TextFile::read(fileName);
    // Without content the object starts with no lines, UTF-8 and CRLF line ends, so every read
    // gives its default.
    if (!content)
        return;
    m_encoding = content->encoding;
    m_tail = content->tail;

    m_lines = TextFile::splitLines(content->text);
    // A file whose only line lacks a line end keeps the CRLF default.
    for (const Line &line : m_lines) {
        if (!line.eol.isEmpty()) {
            m_newLine = line.eol;
            break;
        }
    }
}

QString IniFile::sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return {};
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return {};
    // Example: "  [ Main ] ; x" is trimmed, the first ']' is at 7, and mid(1, 6) trimmed gives
    // "Main". "[]" gives an empty name, so it does not count as a header.
    return trimmed.mid(1, close - 1).trimmed();
}

bool IniFile::splitKey(const QString &line, QString *key, QString *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    // Lines such as "=x" and "; a=b" contain '=' but are not keys.
    if (key->isEmpty() || key->startsWith(u';'))
        return false;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

qsizetype IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const QString name = sectionName(m_lines[i].text);
        // Only the first header with the name counts; keys under a later duplicate section are
        // never found.
        if (!name.isEmpty() && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype headerIndex) const
{
    qsizetype i = headerIndex + 1;
    while (i < qsizetype(m_lines.size()) && sectionName(m_lines[i].text).isEmpty())
        ++i;
    return i;
}

qsizetype IniFile::findKey(const QString &section, const QString &key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    QString name, value;
    for (qsizetype i = header + 1; i < end; ++i) {
        // The first matching key in the section wins; later duplicates are ignored.
        if (splitKey(m_lines[i].text, &name, &value) && name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype index = findKey(section, key);
    if (index < 0)
        return defaultValue;
    QString name, value;
    // findKey already proved the line splits, so the result is not checked.
    splitKey(m_lines[index].text, &name, &value);
    return value;
}

int IniFile::toInteger(const QString &text)
{
    static const QString kMessage = QStringLiteral("'%1' ist kein gültiger Integerwert");
    qsizetype i = 0;
    // At most one sign is allowed; an empty text or a lone sign is refused.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        throw ConvertError(kMessage.arg(text));
    for (qsizetype k = i; k < text.size(); ++k) {
        // Only ASCII digits are accepted, so "0x1F", "1.0" and "1 000" are refused; blanks around
        // the value were already trimmed by splitKey.
        if (text[k] < u'0' || text[k] > u'9')
            throw ConvertError(kMessage.arg(text));
    }
    bool ok = false;
    // toInt still fails on values outside 32 bits, such as "2147483648".
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw ConvertError(kMessage.arg(text));
    return value;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // The default goes through the same conversion, and a stored value that is not a number raises
    // ConvertError instead of falling back to the default.
    return toInteger(readString(section, key, QString::number(defaultValue)));
}

void IniFile::insertLine(qsizetype index, const QString &text)
{
    // A last line without a line end gets one before anything is placed after it.
    if (index > 0 && m_lines[index - 1].eol.isEmpty())
        m_lines[index - 1].eol = m_newLine;
    // Each inserted line carries m_newLine, so a line appended at the end of the file also ends
    // with a line end.
    m_lines.insert(m_lines.begin() + index, Line{text, m_newLine});
}

void IniFile::writeString(const QString &section, const QString &key, const QString &rawValue)
{
    // A line break in a value would split it into lines of their own.
    QString value = rawValue;
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    const qsizetype index = findKey(section, key);
    if (index >= 0) {
        QString name, old;
        splitKey(m_lines[index].text, &name, &old);
        // The key keeps the spelling it has in the file, but the blanks around '=' are dropped:
        // "Name = x" becomes "Name=y".
        m_lines[index].text = name + u'=' + value;
        return;
    }
    const qsizetype header = findSection(section);
    if (header < 0) {
        // A missing section is appended at the end of the file together with its first key.
        insertLine(qsizetype(m_lines.size()), u'[' + section + u']');
        insertLine(qsizetype(m_lines.size()), key + u'=' + value);
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays there.
    qsizetype at = sectionEnd(header);
    // Example: header at 0, a key at 1, a blank line at 2 and the next header at 3. sectionEnd
    // gives 3, the loop steps back to 2, and the new key lands before the blank line.
    while (at > header + 1 && m_lines[at - 1].text.trimmed().isEmpty())
        --at;
    insertLine(at, key + u'=' + value);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::save() const
{
    TextFile::Content content{QString(), m_encoding, m_tail};
    for (const Line &line : m_lines)
        content.text += line.text + line.eol;
    TextFile::write(m_fileName, content);
}
