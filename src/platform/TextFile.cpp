#include "TextFile.h"

#include "platform/AppError.h"
#include "platform/FileErrorText.h"
#include "platform/FileWrite.h"

#include <QFile>
#include <QFileInfo>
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
    const TextEncoding encoding = TextFileCodec::detect(bytes);
    return Content{TextFileCodec::decode(bytes, encoding), encoding};
}

void write(const QString &fileName, const QString &text, TextEncoding encoding)
{
    if (!TextFileCodec::canEncode(text, encoding))
        encoding = TextEncoding::Utf8;
    WriteWholeFile(fileName, TextFileCodec::encode(text, encoding));
}

} // namespace TextFile
