/*
 * Starts the command-line tool as a child process and checks what it prints and which exit status
 * it returns. The "paths" command is checked against the folders of a TempHome whose main INI each
 * test writes first, and a malformed company number is checked too. Two short runs cover the
 * version flag and an unknown command. The tool is found under the folder named by
 * TARVIX_TEST_BINARY_DIR, so that variable must be set when the tests run.
 */
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestCliPaths : public QObject {
    Q_OBJECT

private:
    // What one run of the tool left behind: its exit code and both output streams decoded as
    // UTF-8.
    struct Result {
        int status;
        QString out;
        QString err;
    };

    static QString cliPath()
    {
        return qEnvironmentVariable("TARVIX_TEST_BINARY_DIR") + "/src/cli/tarvix-cli";
    }

    // Waits at most 30 seconds and then reads the status and output regardless, so a tool that
    // hangs ends as a failed comparison rather than a test that never ends.
    static Result run(const QStringList &args)
    {
        QProcess process;
        process.start(cliPath(), args);
        process.waitForFinished(30000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void printsEveryPathForTheCurrentSettings()
    {
        TempHome home;
        // Section and key are written in lower case here, and the expected "MandantNummer: 2"
        // below needs them to be found anyway.
        TempHome::writeFile(
            home.userFolder() + "MELVORIS.INI",
            "[mandant]\r\nnummer=2\r\n[Benutzer]\r\nName=FilialeNord\r\n[DabaServer]\r\nName=srv\r\n");
        const Result result = run({"paths"});
        QCOMPARE(result.status, 0);
        // Every row in its order, so that a row printed twice, missing or with a wrong value shows.
        const QStringList expected = {
            "AppPath: " + QFileInfo(cliPath()).absolutePath() + "/",
            "AppDataPath: " + home.userFolder(),
            "CommonAppDataPath: " + home.seedFolder(),
            "LocalAppDataPath: " + home.path() + "/home/.local/share/TARVIX/",
            "CommonDocumentsPath: " + home.dataRoot(),
            "MandantNummer: 2",
            "MandantDirname: M2/",
            "Datenbankpfad: " + home.dataRoot() + "M2/",
            "DabaZugriffStr: " + home.dataRoot() + "M2/MELVORIS3.FDB",
            "MainINI: " + home.userFolder() + "MELVORIS.INI",
            "NummernkreisINI: " + home.dataRoot() + "M2/MELVORIS_NUMKVERW.INI",
            "Lizenzcode: FilialeNord",
            "UserDataPath: ",
            "DabaServerName: srv",
            "DabaServerPort: 35353",
            "",
        };
        // Splitting on '\n' leaves an empty last element when the output ends with a newline,
        // which is what the final "" in the list stands for.
        QCOMPARE(result.out.split('\n'), expected);
    }

    void malformedCompanyNumberIsReported()
    {
        TempHome home;
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "[Mandant]\r\nNummer=abc\r\n");
        const Result result = run({"paths"});
        // A malformed value ends the run with status 1, which keeps it apart from the status 2 of
        // an unknown command below.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.trimmed(), QStringLiteral("'abc' ist kein gültiger Integerwert"));
    }

    void versionAndUnknownCommand()
    {
        QVERIFY(run({"--version"}).out.startsWith("tarvix-cli "));
        QCOMPARE(run({"gibtsnicht"}).status, 2);
    }
};

TARVIX_TEST_MAIN(TestCliPaths)
#include "tst_clipaths.moc"
