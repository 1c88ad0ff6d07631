/*
 * Reads and writes whole text files and keeps their encoding. read() loads the bytes and takes the
 * encoding from the WrittenEncodings record when the bytes still match what this process wrote;
 * otherwise TextFileCodec detects it. write() encodes the text, falling back to UTF-8 when needed,
 * replaces the file through WriteWholeFile and then records the encoding it used. The record is
 * one object for the whole process, guarded by a mutex and mirrored to the file that
 * setEncodingRecord() names. splitLines() stands apart from both.
 */
#include "TextFile.h"

#include "platform/AppError.h"
#include "platform/FileErrorText.h"
#include "platform/FileWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <array>
#include <cerrno>

namespace TextFile {

// Example: "a\r\nb\rc\n" gives ("a", "\r\n"), ("b", "\r") and ("c", "\n"), while "a\n\nb" gives
// ("a", "\n"), ("", "\n") and ("b", ""). An empty text gives no lines at all.
std::vector<Line> splitLines(const QString &text)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        // CR is taken before LF, so CR LF ends one line but LF CR ends two: "\n\r" gives two empty
        // lines.
        if (next < text.size() && text[next] == u'\r')
            ++next;
        if (next < text.size() && text[next] == u'\n')
            ++next;
        lines.push_back(Line{text.mid(start, end - start), text.mid(end, next - end)});
        start = next;
    }
    return lines;
}

namespace {

[[noreturn]] void throwReadError(const QString &fileName, const QString &reason)
{
    throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(fileName, reason));
}

// The encoding of each file this program wrote in an encoding that a fresh look at its bytes would
// not tell, with a digest of the bytes written. Kept in a record file where one is named, so that it
// also holds after a restart.
class WrittenEncodings {
public:
    void setRecordFile(const QString &recordFile)
    {
        // The map is cleared before reading, so entries of a record named earlier never mix in. An
        // empty name or an unreadable file leaves the map empty.
        const QMutexLocker lock(&m_mutex);
        m_recordFile = recordFile;
        m_files.clear();
        QFile file(recordFile);
        if (recordFile.isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            if (line.endsWith('\n'))
                line.chop(1);
            // Each line holds the encoding name, the hex digest and the absolute path, separated
            // by tabs. A line with another number of fields or an unknown name is skipped.
            const QList<QByteArray> fields = line.split('\t');
            const std::optional<TextEncoding> encoding =
                fields.size() == 3 ? encodingNamed(fields[0]) : std::nullopt;
            if (encoding)
                m_files.insert(QString::fromUtf8(fields[2]),
                               Entry{QByteArray::fromHex(fields[1]), *encoding});
        }
    }

    std::optional<TextEncoding> lookUp(const QString &fileName, const QByteArray &bytes)
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_files.constFind(key(fileName));
        // When the bytes differ from those written, for example after another program changed the
        // file, the encoding is detected anew.
        if (found == m_files.cend() || found->digest != digest(bytes))
            return std::nullopt;
        return found->encoding;
    }

    void remember(const QString &fileName, const QByteArray &bytes, TextEncoding encoding)
    {
        const QMutexLocker lock(&m_mutex);
        // told means that detection alone would find this encoding, so the file needs no entry.
        const bool told = TextFileCodec::detect(bytes) == encoding;
        // Three cases follow. If told and no entry is removed, the record is unchanged and not
        // saved. If told and an entry is removed, the record is saved without it. If not told, the
        // entry is added or replaced and saved. Example: Windows-1252 text of plain ASCII detects
        // as UTF-8, so it gets an entry.
        if (told && m_files.remove(key(fileName)) == 0)
            return;
        if (!told)
            m_files.insert(key(fileName), Entry{digest(bytes), encoding});
        save();
    }

private:
    struct Entry {
        QByteArray digest;
        TextEncoding encoding;
    };

    // The absolute path lets a relative name and an absolute name of the same file meet the same
    // entry.
    static QString key(const QString &fileName) { return QFileInfo(fileName).absoluteFilePath(); }
    static QByteArray digest(const QByteArray &bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }

    static constexpr std::array<std::pair<TextEncoding, const char *>, 5> kNames{{
        {TextEncoding::Utf8, "utf-8"},
        {TextEncoding::Utf8Bom, "utf-8-bom"},
        {TextEncoding::Utf16LE, "utf-16le"},
        {TextEncoding::Utf16BE, "utf-16be"},
        {TextEncoding::Windows1252, "windows-1252"},
    }};

    static std::optional<TextEncoding> encodingNamed(const QByteArray &name)
    {
        for (const auto &[encoding, text] : kNames)
            if (name == text)
                return encoding;
        return std::nullopt;
    }

    static QByteArray nameOf(TextEncoding encoding)
    {
        for (const auto &[known, text] : kNames)
            if (known == encoding)
                return text;
        return {};
    }

    // Every change rewrites the whole record from the map.
    void save() const
    {
        if (m_recordFile.isEmpty())
            return;
        QByteArray bytes;
        for (auto entry = m_files.cbegin(); entry != m_files.cend(); ++entry)
            bytes +=
                nameOf(entry->encoding) + '\t' + entry->digest.toHex() + '\t' + entry.key().toUtf8() + '\n';
        // The file itself is saved already; without the record its next read only guesses again.
        try {
            // The record's folder may not exist yet when the first entry is saved.
            QDir().mkpath(QFileInfo(m_recordFile).path());
            WriteWholeFile(m_recordFile, bytes);
        } catch (const FileError &) {
        }
    }

    QMutex m_mutex;
    QString m_recordFile;
    QHash<QString, Entry> m_files;
};

WrittenEncodings &writtenEncodings()
{
    // A function-local static, built at first use; its mutex serves every thread.
    static WrittenEncodings instance;
    return instance;
}

} // namespace

std::optional<Content> read(const QString &fileName)
{
    const QFileInfo info(fileName);
    // A missing file gives nothing, which callers can tell apart from an empty file.
    if (!info.exists())
        return std::nullopt;
    // QFile opens a folder and then refuses it with an English text of its own.
    if (info.isDir())
        throwReadError(fileName, FileErrorText::fromErrno(EISDIR));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwReadError(fileName, FileErrorText::fromDevice(file));
    const QByteArray bytes = file.readAll();
    // An error while reading also raises, so a partly read file is never returned.
    if (file.error() != QFileDevice::NoError)
        throwReadError(fileName, FileErrorText::fromDevice(file));
    Content content;
    // The recorded encoding wins; detection counts only when the record holds no entry with
    // matching bytes.
    content.encoding = writtenEncodings().lookUp(fileName, bytes).value_or(TextFileCodec::detect(bytes));
    content.text = TextFileCodec::decode(bytes, content.encoding, &content.tail);
    return content;
}

void write(const QString &fileName, const Content &content)
{
    TextEncoding encoding = content.encoding;
    // Only Windows-1252 can fail here. A text holding, say, U+4E2D or a raw-byte surrogate such as
    // U+DCE4 is written as UTF-8.
    if (!TextFileCodec::canEncode(content.text, encoding))
        encoding = TextEncoding::Utf8;
    const QByteArray bytes = TextFileCodec::encode(content.text, encoding, content.tail);
    WriteWholeFile(fileName, bytes);
    // This runs only after the write succeeded, because a throw skips it and leaves the record
    // unchanged.
    writtenEncodings().remember(fileName, bytes, encoding);
}

void setEncodingRecord(const QString &recordFile)
{
    writtenEncodings().setRecordFile(recordFile);
}

} // namespace TextFile
