#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondCopyRaisesTheFirst()
    {
        TempHome home;
        SingleInstance first(QStringLiteral("tarvix"));
        QVERIFY(first.acquire());
        QWidget window;
        first.setWindow(&window);
        QVERIFY(!window.isVisible());

        SingleInstance second(QStringLiteral("tarvix"));
        QVERIFY(!second.acquire());
        QTRY_VERIFY(window.isVisible());
    }

    void lockIsFreeAgainAfterTheFirstEnds()
    {
        TempHome home;
        {
            SingleInstance first(QStringLiteral("tarvix"));
            QVERIFY(first.acquire());
        }
        SingleInstance next(QStringLiteral("tarvix"));
        QVERIFY(next.acquire());
    }

    void secondProgramStartEndsAtOnce()
    {
        TempHome home;
        const QString program =
            qEnvironmentVariable("TARVIX_TEST_BINARY_DIR") + QStringLiteral("/src/tarvix");
        if (!QFileInfo::exists(program))
            QSKIP("the program is not built");
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SingleInstance::runtimeFolder() + "/tarvix.socket"),
                                 20000);

        QProcess second;
        second.start(program, {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        first.waitForFinished(10000);
    }
};

TARVIX_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
