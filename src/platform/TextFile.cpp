#include "TextFile.h"

#include "platform/AppError.h"

#include <QFile>
#include <QSaveFile>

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

std::optional<Content> read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const TextEncoding encoding = TextFileCodec::detect(bytes);
    return Content{TextFileCodec::decode(bytes, encoding), encoding};
}

void write(const QString &fileName, const QString &text, TextEncoding encoding)
{
    if (!TextFileCodec::canEncode(text, encoding))
        encoding = TextEncoding::Utf8;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(TextFileCodec::encode(text, encoding)) < 0 ||
        !file.commit()) {
        throw FileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                            .arg(fileName, file.errorString()));
    }
}

} // namespace TextFile
