#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// A broken promise of the parser ends the run like a crash, so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            FuzzFailure(#condition, __FILE__, __LINE__);                                                     \
    } while (false)

[[noreturn]] void FuzzFailure(const char *condition, const char *file, int line);

QByteArray FuzzInput(const std::uint8_t *data, std::size_t size);

// A file of the given name in a folder of this run's own, removed at the end.
QString FuzzFile(const QString &name);

void WriteBytes(const QString &fileName, const QByteArray &bytes);
QByteArray ReadBytes(const QString &fileName);

// German regional settings, as in the shop and in the tests.
void UseGermanLocale();
