/*
 * Helpers shared by the fuzz targets. A failed check prints its condition and place to standard
 * error and aborts, so libFuzzer treats the input like a crash and keeps it. Raw fuzzer bytes
 * become a QByteArray. Every file a target uses lives in one temporary folder per process. A file
 * that cannot be opened, or is written short, goes through the same abort.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void FuzzFailure(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "Round trip broken: %s (%s:%d)\n", condition, file, line);
    std::abort();
}

QByteArray FuzzInput(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// In memory where the machine has it: the files are replaced with a sync, which on a disk costs
// more than the parsing.
QString FuzzFile(const QString &name)
{
    // The static folder is created on the first call and reused by every later call in the
    // process; QTemporaryDir fills in the XXXXXX and removes the folder when the static is
    // destroyed at exit.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/tarvix-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tarvix-fuzz-XXXXXX"));
    return folder.filePath(name);
}

void WriteBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A short write counts as a failure as well, so a check never runs on a file that holds only
    // part of the input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzFailure("the input file can be written", __FILE__, __LINE__);
}

QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        FuzzFailure("the file can be read", __FILE__, __LINE__);
    return file.readAll();
}

void UseGermanLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
