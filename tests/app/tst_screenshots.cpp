// The program saves pictures of its windows: the main window, and every window open at the start.
#include "data/CliRun.h"
#include "data/TestDatabase.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

class TestScreenshots : public QObject {
    Q_OBJECT

private slots:
    void everyOpenWindowIsSaved()
    {
        TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS();
        TempHome home;
        TTestDatabase db;
        db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Adler')"});
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI",
                            QStringLiteral("[Datenpfad]\nName=%1\n").arg(db.Folder()).toUtf8());
        // The customer list was open at the last end, so it opens again.
        TempHome::writeFile(
            home.userFolder() + "M1/MELVORIS_KUNDVERW.INI",
            "[SettingsKundenList]\r\nxpos=0\r\nypos=0\r\nwidth=800\r\nheight=600\r\nstatus=1\r\n");
        const QString folder = home.path() + "/shots";
        QVERIFY(QDir().mkpath(folder));
        QProcess program;
        program.start(BuildProgram("src/tarvix"),
                      {"--screenshot", folder + "/main.png", "--screenshots", folder});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name),
                 QStringList({"Dlg_Kundenliste.png", "FRM_Main.png", "main.png"}));
        // Each picture holds its whole window (a dialog's frame included, where the platform draws one).
        const std::pair<const char *, QSize> windows[] = {{"FRM_Main.png", QSize(560, 350)},
                                                          {"main.png", QSize(560, 350)},
                                                          {"Dlg_Kundenliste.png", QSize(800, 600)}};
        for (const auto &[file, size] : windows) {
            const QSize saved = QImage(folder + '/' + file).size();
            QVERIFY2(saved.width() >= size.width() && saved.height() >= size.height(), file);
        }
    }
};

TARVIX_TEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
