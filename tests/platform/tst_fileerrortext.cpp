/*
 * Checks the German error texts. FileErrorText turns errno values and failed QFile devices into
 * German reasons. The IniFile and TMasterList writers both report a failed save as a FileError
 * reading "Die Datei … kann nicht geschrieben werden:" followed by the reason. Each write fixture
 * runs in a fixed order. targetFor picks the path, both writers are created while that path is
 * still missing, and block then puts the obstacle in place. Only then do the saves run, under
 * OrdinaryUserAccess.
 */
#include "masterlists/MasterList.h"
#include "platform/AppError.h"
#include "platform/FileErrorText.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <functional>
#include <optional>

namespace {

enum Fixture { MissingFolder, FolderInPlace, FolderWithoutWriteRight, ReadOnlyFile };

// Read, write and enter rights for owner and others, given to the root folder so block can build
// its obstacles there.
constexpr QFile::Permissions kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// MissingFolder and FolderWithoutWriteRight put the file one folder down; the other two aim at the
// root's LISTE.TXT itself. Example: root "/tmp/h" with FolderWithoutWriteRight gives
// "/tmp/h/nurlesen/LISTE.TXT".
QString targetFor(Fixture fixture, const QString &root)
{
    switch (fixture) {
    case MissingFolder:
        return root + "/fehlt/LISTE.TXT";
    case FolderWithoutWriteRight:
        return root + "/nurlesen/LISTE.TXT";
    case FolderInPlace:
    case ReadOnlyFile:
        break;
    }
    return root + "/LISTE.TXT";
}

// Puts the obstacle of the fixture in the way of a file that was still missing when it was read.
void block(Fixture fixture, const QString &root)
{
    QFile::setPermissions(root, kOpenToAll);
    switch (fixture) {
    case MissingFolder:
        // Nothing is built: the folder "fehlt" of the target never comes into being.
        break;
    case FolderInPlace:
        // A folder with the target's own name, so the file cannot be created there.
        QDir().mkpath(root + "/LISTE.TXT");
        break;
    case FolderWithoutWriteRight:
        QDir().mkpath(root + "/nurlesen");
        // Read and enter rights only, so the folder exists but no file can be created in it.
        QFile::setPermissions(root + "/nurlesen",
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        break;
    case ReadOnlyFile:
        TempHome::writeFile(root + "/LISTE.TXT", "alt\r\n");
        QFile::setPermissions(root + "/LISTE.TXT", QFile::ReadOwner | QFile::ReadOther);
        break;
    }
}

// Returns the FileError's text, or the marker "(kein Fehler)" when the save succeeds, so a save
// that should fail shows up as a comparison mismatch; any other exception propagates.
QString writeError(const std::function<void()> &write)
{
    try {
        write();
    } catch (const FileError &error) {
        return error.text();
    }
    return QStringLiteral("(kein Fehler)");
}

} // namespace

class TestFileErrorText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commonErrorsInGerman_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("no permission") << EACCES << "keine Berechtigung";
        QTest::newRow("not permitted") << EPERM << "keine Berechtigung";
        QTest::newRow("no space") << ENOSPC << "kein Speicherplatz mehr frei";
        QTest::newRow("not found") << ENOENT << "Datei oder Ordner nicht gefunden";
        QTest::newRow("read-only file system") << EROFS << "das Dateisystem ist schreibgeschützt";
        // Errno values without a text of their own fall back to "Systemfehler" and the number; the
        // expectation holds where ELOOP is 40, as on Linux.
        QTest::newRow("rare error") << ELOOP << "Systemfehler 40";
    }

    void commonErrorsInGerman()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(FileErrorText::fromErrno(error), text);
    }

    void deviceErrorIsTracedToItsErrorNumber()
    {
        // The folder does not exist, so open fails and fromDevice must trace that back to ENOENT.
        QFile missing(QDir::temp().filePath("tarvix-fehlt/datei.txt"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(FileErrorText::fromDevice(missing), QStringLiteral("Datei oder Ordner nicht gefunden"));
        // A QFile that was never opened has no error, which gives an empty text.
        QVERIFY(FileErrorText::fromDevice(QFile()).isEmpty());
    }

    // Settings and list files go through the same writer; both tell why in German.
    void writeFailuresInGerman_data()
    {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << int(MissingFolder) << "Datei oder Ordner nicht gefunden";
        QTest::newRow("folder in place") << int(FolderInPlace) << "an dieser Stelle steht ein Ordner";
        QTest::newRow("folder without write right") << int(FolderWithoutWriteRight) << "keine Berechtigung";
        QTest::newRow("read-only file") << int(ReadOnlyFile) << "keine Berechtigung";
    }

    void writeFailuresInGerman()
    {
        QFETCH(int, fixture);
        QFETCH(QString, reason);
        const TempHome home;
        const QString target = targetFor(Fixture(fixture), home.path());
        const QString expected =
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(target, reason);
        // Both writers are created while the target is still missing and only then blocked, so
        // they fail at save time and not when reading.
        IniFile ini(target);
        ini.writeString("A", "k", "v");
        TMasterList list(target);
        list.append("neu");
        block(Fixture(fixture), home.path());

        // Held for both saves so that the permission fixtures take effect as they would for an
        // ordinary user.
        const OrdinaryUserAccess ordinaryUser;
        QCOMPARE(writeError([&] { ini.save(); }), expected);
        QCOMPARE(writeError([&] { list.save(); }), expected);
    }
};

TARVIX_TEST_MAIN(TestFileErrorText)
#include "tst_fileerrortext.moc"
