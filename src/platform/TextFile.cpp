#include "TextFile.h"

#include "platform/AppError.h"
#include "platform/FileErrorText.h"
#include "platform/FileWrite.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <cerrno>

namespace TextFile {

std::vector<Line> splitLines(const QString &text)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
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

// The encoding each file was last written in by this process, with a digest of the bytes written.
class WrittenEncodings {
public:
    std::optional<TextEncoding> lookUp(const QString &fileName, const QByteArray &bytes)
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_files.constFind(key(fileName));
        if (found == m_files.cend() || found->digest != digest(bytes))
            return std::nullopt;
        return found->encoding;
    }

    void remember(const QString &fileName, const QByteArray &bytes, TextEncoding encoding)
    {
        const QMutexLocker lock(&m_mutex);
        m_files.insert(key(fileName), Entry{digest(bytes), encoding});
    }

private:
    struct Entry {
        QByteArray digest;
        TextEncoding encoding;
    };

    static QString key(const QString &fileName) { return QFileInfo(fileName).absoluteFilePath(); }
    static QByteArray digest(const QByteArray &bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }

    QMutex m_mutex;
    QHash<QString, Entry> m_files;
};

WrittenEncodings &writtenEncodings()
{
    static WrittenEncodings instance;
    return instance;
}

} // namespace

std::optional<Content> read(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return std::nullopt;
    // QFile opens a folder and then refuses it with an English text of its own.
    if (info.isDir())
        throwReadError(fileName, FileErrorText::fromErrno(EISDIR));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwReadError(fileName, FileErrorText::fromDevice(file));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwReadError(fileName, FileErrorText::fromDevice(file));
    Content content;
    content.encoding = writtenEncodings().lookUp(fileName, bytes).value_or(TextFileCodec::detect(bytes));
    content.text = TextFileCodec::decode(bytes, content.encoding, &content.tail);
    return content;
}

void write(const QString &fileName, const Content &content)
{
    TextEncoding encoding = content.encoding;
    if (!TextFileCodec::canEncode(content.text, encoding))
        encoding = TextEncoding::Utf8;
    const QByteArray bytes = TextFileCodec::encode(content.text, encoding, content.tail);
    WriteWholeFile(fileName, bytes);
    writtenEncodings().remember(fileName, bytes, encoding);
}

} // namespace TextFile
