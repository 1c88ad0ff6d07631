/*
 * Starts tarvix-cli below the folder named by TARVIX_TEST_BINARY_DIR, waits for it and collects
 * its exit code and output.
 */
#include "CliRun.h"

#include <QProcess>

QString BuildProgram(const QString &relativePath)
{
    return qEnvironmentVariable("TARVIX_TEST_BINARY_DIR") + QLatin1Char('/') + relativePath;
}

TCliRun RunCli(const QStringList &args, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(BuildProgram(QStringLiteral("src/cli/tarvix-cli")), args);
    // Waits up to 300000 ms, five minutes; a timeout or an abnormal exit gives status -1.
    const bool ended = process.waitForFinished(300000);
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
