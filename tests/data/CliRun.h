#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a program of the build: its exit status (-1 when it crashed or did not end in time)
// and what it wrote.
struct TCliRun {
    int status = -1;
    QString out;
    QString err;
};

// A program of the build by its path below the build folder, e.g. "src/cli/tarvix-cli".
QString BuildProgram(const QString &relativePath);

// Runs tarvix-cli in the test's environment, with the given variables set on top.
TCliRun RunCli(const QStringList &args, const QProcessEnvironment &extra = {});

// Skips the test where the programs of the build cannot be found: run it through ctest, or set
// TARVIX_TEST_BINARY_DIR to the build folder.
#define TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS()                                                                 \
    do {                                                                                                     \
        if (qEnvironmentVariableIsEmpty("TARVIX_TEST_BINARY_DIR"))                                           \
            QSKIP("TARVIX_TEST_BINARY_DIR is not set: run through ctest, or set it to the build folder "     \
                  "that holds src/cli/tarvix-cli");                                                          \
    } while (false)
