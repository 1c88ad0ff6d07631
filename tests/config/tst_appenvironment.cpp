/*
 * Tests how TAppEnvironment derives its folders from HOME and the XDG variables, how it builds the
 * database folder and access string, how it stores the user data path, and what CheckAppPath
 * creates and copies. Each test first creates a TempHome, and the folders it reports are what the
 * getters are compared with. The environment is reached through AppEnvironment(). Its getters give
 * new results after an environment variable changes on the same object, so they read the variables
 * at each call. Tests that switch the working folder switch it back before they assert, so a
 * failed check does not leave the process in another folder.
 */
#include "config/AppEnvironment.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class TestAppEnvironment : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownFoldersFollowXdg()
    {
        TempHome home;
        // The reference is taken once and queried again after the variables change, which shows
        // that the getters do not cache their results.
        const TAppEnvironment &env = AppEnvironment();
        QCOMPARE(env.AppDataPath(), home.userFolder());
        QCOMPARE(env.CommonAppDataPath(), home.seedFolder());
        QCOMPARE(env.LocalAppDataPath(), home.path() + "/home/.local/share/TARVIX/");
        QCOMPARE(env.CommonDocumentsPath(), home.dataRoot());

        // Unset or relative XDG variables fall back to the home folder and /etc/xdg.
        qputenv("XDG_CONFIG_HOME", "relative/path");
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_DIRS", "relativ:/opt/erste:/opt/zweite");
        QCOMPARE(env.AppDataPath(), home.path() + "/home/.config/TARVIX/");
        QCOMPARE(env.LocalAppDataPath(), home.path() + "/home/.local/share/TARVIX/");
        // The relative first entry of XDG_CONFIG_DIRS is skipped and the first absolute one wins,
        // so "/opt/zweite" is never used.
        QCOMPARE(env.CommonAppDataPath(), QStringLiteral("/opt/erste/TARVIX/"));
        qunsetenv("XDG_CONFIG_DIRS");
        QCOMPARE(env.CommonAppDataPath(), QStringLiteral("/etc/xdg/TARVIX/"));
    }

    // Both rows must give the same relative folders, whether HOME is missing or empty.
    void withoutHomeTheFoldersAreRelative_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("HOME unset") << true;
        QTest::newRow("HOME empty") << false;
    }

    // Unknown known folders give empty roots, so the folders lie in the working folder.
    void withoutHomeTheFoldersAreRelative()
    {
        QFETCH(bool, unset);
        TempHome home;
        // The conditional expression is used only for its side effect on HOME.
        unset ? qunsetenv("HOME") : qputenv("HOME", "");
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        const TAppEnvironment &env = AppEnvironment();
        QCOMPARE(env.AppDataPath(), QStringLiteral("TARVIX/"));
        QCOMPARE(env.LocalAppDataPath(), QStringLiteral("TARVIX/"));
        QCOMPARE(env.CommonDocumentsPath(), QStringLiteral("TARVIX/"));
        // With the documents root reduced to "TARVIX/", company 1 gets the relative folder
        // "TARVIX/M1/".
        QCOMPARE(env.Get_Datenbankpfad(1), QStringLiteral("TARVIX/M1/"));

        const QString workingFolder = QDir::currentPath();
        // CheckAppPath resolves the relative folders against the working folder, so that folder is
        // moved into the temporary home for the call and restored before the check.
        QDir::setCurrent(home.path());
        env.CheckAppPath();
        QDir::setCurrent(workingFolder);
        // All roots are "TARVIX/" here, so the company folder CheckAppPath makes under the user
        // folder shows up as TARVIX/M1 below the temporary home.
        QVERIFY(QDir(home.path() + "/TARVIX/M1").exists());
    }

    // A program started in the root folder without HOME leaves the root alone.
    void checkAppPathCreatesNothingAtTheRoot()
    {
        TempHome home;
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        // These are the names that relative or home-based results would create when resolved
        // against "/".
        const QStringList atRoot = {"/TARVIX", "/.config", "/Documents"};
        for (const QString &path : atRoot) {
            // The test skips rather than fails, because it could not tell a folder it made from
            // one that was already there, and it would delete it.
            if (QFileInfo::exists(path))
                QSKIP("the root folder already holds one of the folders");
        }
        const QString workingFolder = QDir::currentPath();
        QDir::setCurrent(QDir::rootPath());
        AppEnvironment().CheckAppPath();
        QDir::setCurrent(workingFolder);
        QStringList created;
        for (const QString &path : atRoot) {
            if (QFileInfo::exists(path)) {
                created.append(path);
                // Any folder created is removed at once, so a failing run does not leave it at the
                // root.
                QDir(path).removeRecursively();
            }
        }
        // The list is compared rather than a flag, so the failure message names each folder that
        // was created.
        QCOMPARE(created, QStringList());
    }

    // One "/" is added only when it is missing, and an empty path stays empty rather than becoming
    // "/".
    void userDataPathGetsOneDelimiter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::newRow("without") << "/srv/daten"
                                 << "/srv/daten/";
        QTest::newRow("with") << "/srv/daten/"
                              << "/srv/daten/";
        QTest::newRow("empty") << ""
                               << "";
    }

    void userDataPathGetsOneDelimiter()
    {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        TempHome home;
        AppEnvironment().Set_UserDataPath(input);
        QCOMPARE(AppEnvironment().Get_UserDataPath(), stored);
    }

    void databaseFolderAndAccessString_data()
    {
        QTest::addColumn<QString>("userData");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("mandant");
        QTest::addColumn<QString>("expected"); // "~" stands for the documents folder's TARVIX folder
        // The rows show that "server/port:" is put in front only when both a server name and a
        // stored port are set, and that a user data path replaces the per-company folder.
        QTest::newRow("local") << ""
                               << ""
                               << "" << 1 << "~M1/MELVORIS3.FDB";
        QTest::newRow("server") << ""
                                << "srv"
                                << "3050" << 2 << "srv/3050:~M2/MELVORIS3.FDB";
        // The stored port is empty although Get_DabaServerPort reports 35353, as checked below, so
        // the access string goes by the stored value and not by the getter's default.
        QTest::newRow("server without stored port") << ""
                                                    << "srv"
                                                    << "" << 2 << "~M2/MELVORIS3.FDB";
        QTest::newRow("port without server") << ""
                                             << ""
                                             << "3050" << 1 << "~M1/MELVORIS3.FDB";
        QTest::newRow("user data path ignores company") << "/srv/daten"
                                                        << ""
                                                        << "" << 7 << "/srv/daten/MELVORIS3.FDB";
        // Companies 0 and 255 are the ends of the uint8_t range the getters take.
        QTest::newRow("company 0") << ""
                                   << ""
                                   << "" << 0 << "~M0/MELVORIS3.FDB";
        QTest::newRow("company 255") << ""
                                     << ""
                                     << "" << 255 << "~M255/MELVORIS3.FDB";
    }

    void databaseFolderAndAccessString()
    {
        QFETCH(QString, userData);
        QFETCH(QString, server);
        QFETCH(QString, port);
        QFETCH(int, mandant);
        QFETCH(QString, expected);
        TempHome home;
        TAppEnvironment &env = AppEnvironment();
        env.Set_UserDataPath(userData);
        env.Set_DabaServerName(server);
        env.Set_DabaServerPort(port);
        expected.replace("~", home.dataRoot());
        QCOMPARE(env.Get_DabaZugriffStr(uint8_t(mandant)), expected);
        // Everything after the first colon of the access string is the folder plus file name. For
        // example "srv/3050:/d/M2/MELVORIS3.FDB" gives "/d/M2/MELVORIS3.FDB". For local rows
        // indexOf returns -1, so mid(0) keeps the whole string.
        QCOMPARE(env.Get_Datenbankpfad(uint8_t(mandant)) + "MELVORIS3.FDB",
                 expected.mid(expected.indexOf(':') + 1));
        // An empty stored port is reported as 35353, and any other value comes back unchanged.
        QCOMPARE(env.Get_DabaServerPort(), port.isEmpty() ? QStringLiteral("35353") : port);
    }

    // With no seed folder present, CheckAppPath makes the documents root and the user folder's M1
    // but copies no files. It also makes no company folder under the documents root.
    void checkAppPathWithoutSeedFolderOnlyCreatesFolders()
    {
        TempHome home;
        AppEnvironment().CheckAppPath();
        QVERIFY(QDir(home.dataRoot()).exists());
        QVERIFY(QDir(home.userFolder() + "M1").exists());
        QCOMPARE(QDir(home.userFolder()).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(home.userFolder() + "M1").entryList(QDir::Files).size(), 0);
        QVERIFY(!QDir(home.dataRoot() + "M1").exists());
    }

    void checkAppPathSeedsMissingFilesOnly()
    {
        TempHome home;
        // The seed holds two top-level files, nine company files that get copied into the user's
        // M1, and six more company files that CheckAppPath never copies.
        const QStringList top = {"MELVORIS.INI", "MELVORIS_MANDVERW.INI"};
        const QStringList company = {
            "MELVORIS_ARTIVERW.INI", "MELVORIS_AUFTVERW.INI", "MELVORIS_EINSTELL.INI",
            "MELVORIS_KUNDVERW.INI", "WARENGRUPPE.TXT",       "FHERSTELLER.TXT",
            "GHERSTELLER.TXT",       "BRILLENART.TXT",        "BEARBEITER.TXT"};
        const QStringList neverSeeded = {"FLINIE.TXT",      "FMODELL.TXT",           "GBEZEICHNUNG.TXT",
                                         "GVERGUETUNG.TXT", "MELVORIS_NUMKVERW.INI", "MELVORIS3.FDB"};
        for (const QString &name : top)
            TempHome::writeFile(home.seedFolder() + name, "seed");
        for (const QString &name : company + neverSeeded)
            TempHome::writeFile(home.seedFolder() + "M1/" + name, "seed");
        // Existing user files, even an empty one, stay as they are.
        TempHome::writeFile(home.userFolder() + "MELVORIS.INI", "");
        TempHome::writeFile(home.userFolder() + "M1/BRILLENART.TXT", "Eigene\r\n");

        // One call does all the seeding; the checks below separate copied files, kept files and
        // skipped files.
        AppEnvironment().CheckAppPath();

        // The empty user file stays empty, so whether a file exists decides whether it is copied,
        // and its size plays no part.
        QCOMPARE(TempHome::readFile(home.userFolder() + "MELVORIS.INI"), QByteArray());
        QCOMPARE(TempHome::readFile(home.userFolder() + "M1/BRILLENART.TXT"), QByteArray("Eigene\r\n"));
        QCOMPARE(TempHome::readFile(home.userFolder() + "MELVORIS_MANDVERW.INI"), QByteArray("seed"));
        for (const QString &name : company) {
            if (name != "BRILLENART.TXT")
                QCOMPARE(TempHome::readFile(home.userFolder() + "M1/" + name), QByteArray("seed"));
        }
        // The file name is printed with a failure so the wrongly copied file can be found.
        for (const QString &name : neverSeeded)
            QVERIFY2(!QFileInfo::exists(home.userFolder() + "M1/" + name), qPrintable(name));
    }

    void seededCopiesAreWritableByTheirUser()
    {
        TempHome home;
        // The seed files are made read-only for every class so that the copy's mode can be
        // checked.
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        for (const QString &name : {QStringLiteral("MELVORIS.INI"), QStringLiteral("M1/BRILLENART.TXT")}) {
            TempHome::writeFile(home.seedFolder() + name, "seed");
            QFile::setPermissions(home.seedFolder() + name, readOnly);
        }
        AppEnvironment().CheckAppPath();
        for (const QString &name : {QStringLiteral("MELVORIS.INI"), QStringLiteral("M1/BRILLENART.TXT")}) {
            // The mode bits only: what Qt reports for the current user depends on who runs the test.
            const QFile::Permissions copied = QFile::permissions(home.userFolder() + name) &
                                              ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
            // The copy keeps the seed's read bits and gains only the owner's write bit, so
            // r--r--r-- becomes rw-r--r--.
            QCOMPARE(copied, readOnly | QFile::WriteOwner);
        }
    }
};

TARVIX_TEST_MAIN(TestAppEnvironment)
#include "tst_appenvironment.moc"
