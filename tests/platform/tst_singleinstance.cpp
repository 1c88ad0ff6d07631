/*
 * Checks SingleInstance, the guard that lets only one copy of the program hold its lock. The first
 * acquire returns Acquired. A second acquire returns RunningCopy with no failure text and makes
 * the first guard's window visible. A lock that cannot be made returns Failed, with a German
 * reason after a fixed opening sentence. Each test runs under its own TempHome, and the fixtures
 * alter its runtime folder. Two tests also start the built program itself, to see that a second
 * start ends at once and that a start without a lock still goes on.
 */
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <optional>
#include <unistd.h>

namespace {

using Result = SingleInstance::Result;

// The ways a runtime folder can refuse the lock.
enum Fixture { ForeignFolder, FolderWithoutWriteRight, FolderInPlaceOfLock, EmptyLockLeftBehind };

// False when the fixture cannot be made: only root can give a folder to another user.
bool prepare(Fixture fixture, const TempHome &home)
{
    const QString runtime = home.path() + "/runtime";
    switch (fixture) {
    case ForeignFolder:
        // chown to another user and group id succeeds only with root rights, so elsewhere this
        // returns false and the row is skipped.
        return chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0;
    case FolderWithoutWriteRight:
        // The ordinary user must reach the folder, but not write into it.
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        return QFile::setPermissions(runtime,
                                     QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    case FolderInPlaceOfLock:
        // A directory with the lock file's name stands where the file should be.
        return QDir().mkpath(runtime + "/tarvix.lock");
    case EmptyLockLeftBehind:
        // An existing but empty lock file must be reported as unreadable, not taken as a sign of a
        // running copy.
        TempHome::writeFile(runtime + "/tarvix.lock", "");
        return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

QString programPath()
{
    // Tests that need the program skip when no file exists at this path.
    return qEnvironmentVariable("TARVIX_TEST_BINARY_DIR") + QStringLiteral("/src/tarvix");
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window starts hidden. QTRY_VERIFY keeps processing events until the second guard's
    // acquire has made it visible.
    void secondCopyRaisesTheFirst()
    {
        TempHome home;
        SingleInstance first(QStringLiteral("tarvix"));
        QCOMPARE(first.acquire(), Result::Acquired);
        QWidget window;
        first.setWindow(&window);
        QVERIFY(!window.isVisible());

        SingleInstance second(QStringLiteral("tarvix"));
        QCOMPARE(second.acquire(), Result::RunningCopy);
        QVERIFY(second.failureText().isEmpty());
        QTRY_VERIFY(window.isVisible());
    }

    // Destroying the first guard at the end of the inner block releases the lock for the next one.
    void lockIsFreeAgainAfterTheFirstEnds()
    {
        TempHome home;
        {
            SingleInstance first(QStringLiteral("tarvix"));
            QCOMPARE(first.acquire(), Result::Acquired);
        }
        SingleInstance next(QStringLiteral("tarvix"));
        QCOMPARE(next.acquire(), Result::Acquired);
    }

    void lockThatCannotBeMadeIsNoRunningCopy_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder of another user") << int(ForeignFolder) << "gehört einem anderen Benutzer";
        QTest::newRow("folder without write right") << int(FolderWithoutWriteRight) << "keine Berechtigung";
        QTest::newRow("folder in place of the lock")
            << int(FolderInPlaceOfLock) << "keine lesbare Sperrdatei";
        QTest::newRow("empty lock left behind") << int(EmptyLockLeftBehind) << "keine lesbare Sperrdatei";
    }

    void lockThatCannotBeMadeIsNoRunningCopy()
    {
        QFETCH(int, fixture);
        QFETCH(QString, reason);
        TempHome home;
        if (!prepare(Fixture(fixture), home))
            QSKIP("the fixture cannot be made here");
        // Only the no-write-right row runs as the ordinary user; the optional keeps that access
        // alive until the test ends.
        std::optional<OrdinaryUserAccess> ordinaryUser;
        if (fixture == FolderWithoutWriteRight)
            ordinaryUser.emplace();
        SingleInstance guard(QStringLiteral("tarvix"));
        QCOMPARE(guard.acquire(), Result::Failed);
        QVERIFY2(guard.failureText().contains(reason), qPrintable(guard.failureText()));
        // Every reason follows the same opening sentence.
        QVERIFY(guard.failureText().startsWith("Die Sperre gegen einen zweiten Start von Tarvix"));
    }

    void secondProgramStartEndsAtOnce()
    {
        TempHome home;
        if (!QFileInfo::exists(programPath()))
            QSKIP("the program is not built");
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(programPath(), {});
        QVERIFY(first.waitForStarted());
        // The socket appearing in the runtime folder shows that the first copy holds the lock;
        // start-up may take up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SingleInstance::runtimeFolder() + "/tarvix.socket"),
                                 20000);

        QProcess second;
        second.start(programPath(), {});
        QVERIFY(second.waitForFinished(20000));
        // The second start must exit with code 0 while the first keeps running.
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        first.waitForFinished(10000);
    }

    void programStartsAndTellsWhenNoLockCanBeMade_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder of another user") << int(ForeignFolder) << "gehört einem anderen Benutzer";
        QTest::newRow("folder in place of the lock")
            << int(FolderInPlaceOfLock) << "keine lesbare Sperrdatei";
    }

    void programStartsAndTellsWhenNoLockCanBeMade()
    {
        QFETCH(int, fixture);
        QFETCH(QString, reason);
        TempHome home;
        if (!QFileInfo::exists(programPath()))
            QSKIP("the program is not built");
        if (!prepare(Fixture(fixture), home))
            QSKIP("the fixture cannot be made here");
        QProcess program;
        program.start(programPath(), {});
        QVERIFY(program.waitForStarted());
        QByteArray errors;
        // Standard error is collected across polls, because the reason may arrive over several
        // reads.
        QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError()).contains(reason.toUtf8()), 20000);
        // The start goes on: the main window's start-up prepares the user folder.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(home.userFolder() + "M1").exists(), 20000);
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        // The process is killed only if it ignored terminate for 10 s; the last wait collects the
        // killed process.
        if (!program.waitForFinished(10000))
            program.kill();
        program.waitForFinished(10000);
    }
};

TARVIX_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
