#include "FileWrite.h"

#include "platform/AppError.h"
#include "platform/FileErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// QSaveFile refuses these two before any system call, with English texts of its own.
QString refusedTarget(const QFileInfo &target)
{
    if (target.isDir())
        return FileErrorText::fromErrno(EISDIR);
    if (target.exists() &&
        ::faccessat(AT_FDCWD, QFile::encodeName(target.filePath()).constData(), W_OK, AT_EACCESS) != 0)
        return FileErrorText::fromErrno(errno);
    return {};
}

// Each returns why the write failed, or an empty text. Both flush before they finish: in Qt 6.4 the
// commit misses a failed flush of the buffered bytes and would put the incomplete file in place.
QString writeInPlace(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return {};
    return FileErrorText::fromDevice(file);
}

QString replaceWhenComplete(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return {};
    return FileErrorText::fromDevice(file);
}

} // namespace

void WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    const QFileInfo target(fileName);
    QString failure = refusedTarget(target);
    if (failure.isEmpty()) {
        const bool inPlace = target.exists() && !target.isFile();
        failure = inPlace ? writeInPlace(fileName, bytes) : replaceWhenComplete(fileName, bytes);
    }
    if (!failure.isEmpty())
        throw FileError(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(fileName, failure));
}
