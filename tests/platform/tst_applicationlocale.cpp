#include "platform/Application.h"
#include "platform/DesignFonts.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace {

const char *const kProbeVariable = "TARVIX_LOCALE_PROBE";

// What the program's regional settings make of a number and a date.
QString sample()
{
    const QLocale locale;
    return locale.toString(1234.5, 'f', 2) + u' ' + locale.toString(QDate(2024, 3, 7), QLocale::ShortFormat);
}

} // namespace

// The regional settings are chosen once per process, so each case starts this test program anew as a
// probe under the case's environment.
class TestApplicationLocale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheWorkstation_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");
        const QString german = QStringLiteral("1.234,50 07.03.24");
        QTest::newRow("nothing set") << QStringList() << german;
        QTest::newRow("C") << QStringList{"LANG=C"} << german;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << german;
        QTest::newRow("C.UTF-8 beats LANG") << QStringList{"LC_ALL=C.UTF-8", "LANG=en_US.UTF-8"} << german;
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << german;
        QTest::newRow("US English") << QStringList{"LANG=en_US.UTF-8"} << "1,234.50 3/7/24";
        QTest::newRow("Swiss German")
            << QStringList{"LANG=de_CH.UTF-8"} << QString::fromUtf8("1’234.50 07.03.24");
        QTest::newRow("numbers and dates apart")
            << QStringList{"LANG=C", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=en_GB.UTF-8"}
            << "1.234,50 07/03/2024";
    }

    void followsTheWorkstation()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        QProcess probe;
        probe.setEnvironment(environment + QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                                       QString::fromLatin1(kProbeVariable) + "=1"});
        probe.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), expected);
    }

    // The windows' Tahoma is the one of fonts-wine, regular and bold, where that is installed; a folder
    // without it registers nothing.
    void tahomaFromWineFonts()
    {
        const QTemporaryDir empty;
        QVERIFY(!RegisterDesignFonts(empty.path()));
        if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QSKIP("fonts-wine is not installed");
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Tahoma"));
        QVERIFY(QFontDatabase::styles(QStringLiteral("Tahoma")).contains(QStringLiteral("Bold")));
    }

    // The toolkit's own dialogs speak German, whatever the workstation's language.
    void toolkitDialogsSpeakGerman()
    {
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kProbeVariable)) {
        Application app(argc, argv);
        std::fputs(sample().toUtf8().constData(), stdout);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    InitTestLocale();
    TestApplicationLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationlocale.moc"
