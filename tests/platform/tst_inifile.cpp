/*
 * Checks IniFile. Lookup is case-insensitive and trimmed, falls back to a default, and the first
 * duplicate wins. Integer parsing is strict and throws ConvertError. A write changes only the
 * affected line and keeps the file's line ends, its encoding and any bytes it could not read. Once
 * a file's encoding is recorded through TextFile, it outlasts an edit. A file that cannot be read
 * or written raises a FileError in German. All cases share one temporary folder, m_dir, and most
 * of them reuse "test.ini" there, so each case writes the file's bytes itself before reading.
 */
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

class TestIniFile : public QObject {
    Q_OBJECT

private:
    // Created once per test object and shared by every case; files and permissions left by one
    // case remain for the next.
    QTemporaryDir m_dir;
    QString file(const QString &name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    enum Obstacle { FolderInPlace, NoReadRight, ReadError };

    // A file that exists but cannot be read, also not by root.
    QString unreadable(Obstacle obstacle) const
    {
        switch (obstacle) {
        case FolderInPlace:
            // Gives the folder something inside it, so a name that looks like a file is a
            // non-empty folder.
            QDir().mkpath(file("ordner.ini/inhalt"));
            return file("ordner.ini");
        case NoReadRight:
            // Readable folder, file only writable: read as an ordinary user.
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther);
            TempHome::writeFile(file("geschuetzt.ini"), "[A]\r\nk=v\r\n");
            // Write right for the owner only, so with no read right at all the file exists yet
            // cannot be opened for reading.
            QFile::setPermissions(file("geschuetzt.ini"), QFile::WriteOwner);
            return file("geschuetzt.ini");
        case ReadError:
            // Its first page is never mapped: reading it fails with an I/O error.
            return QStringLiteral("/proc/self/mem");
        }
        // Not reached for the three listed obstacles; it keeps every path of the switch returning.
        return {};
    }

private Q_SLOTS:
    void readsCaseInsensitiveAndTrimmed()
    {
        // Example: the line "  NUMMER =  2  " is found as section "mandant", key "nummer", and
        // gives "2" with all blanks trimmed; the comment line is ignored.
        TempHome::writeFile(file(), "; Kommentar\r\n[Mandant]\r\n  NUMMER =  2  \r\nName=Optik Müller\r\n");
        const IniFile ini(file());
        QCOMPARE(ini.readString("mandant", "nummer", "x"), QStringLiteral("2"));
        QCOMPARE(ini.readInteger("MANDANT", "Nummer", 1), 2);
        QCOMPARE(ini.readString("Mandant", "name", {}), QStringLiteral("Optik Müller"));
    }

    void missingFileSectionOrKeyGiveDefault()
    {
        TempHome::writeFile(file(), "[A]\nx=1\n");
        const IniFile ini(file());
        QCOMPARE(ini.readString("B", "x", "def"), QStringLiteral("def"));
        QCOMPARE(ini.readString("A", "y", "def"), QStringLiteral("def"));
        // A missing file is no error: it reads as empty and gives the default, unlike the
        // unreadable files further down.
        QCOMPARE(IniFile(file("fehlt.ini")).readInteger("A", "x", 7), 7);
    }

    void firstOfDuplicateSectionsAndKeysWins()
    {
        TempHome::writeFile(file(), "[A]\nx=1\nx=2\n[A]\nx=3\n");
        // x in the first [A] gives 1; the later x=2 and the repeated section's x=3 are never
        // looked at.
        QCOMPARE(IniFile(file()).readString("A", "x", {}), QStringLiteral("1"));
    }

    // Valid means an optional sign and ASCII digits within int range: 2147483647 is the largest
    // int and one more overflows. Hex, a comma, inner blanks and non-ASCII digits are rejected,
    // and the error text quotes the input.
    void strictIntegerConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("hex") << "0x1F" << false << 0;
        QTest::newRow("dollar hex") << "$1F" << false << 0;
        QTest::newRow("decimal comma") << "1,5" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("overflow") << "2147483648" << false << 0;
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0661") << false << 0;
    }

    void strictIntegerConversion()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(IniFile::toInteger(text), value);
            return;
        }
        try {
            IniFile::toInteger(text);
            // Reached only when toInteger returns, that is, when it accepted text the row calls
            // invalid.
            QFAIL("no ConvertError");
        } catch (const ConvertError &error) {
            QCOMPARE(error.text(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
        }
    }

    void writeChangesOnlyThatLine()
    {
        // The written line keeps the file's spelling "xpos", not the written "XPOS", loses the
        // blanks around "=", and ends in CRLF like the rest. The blank line, comments and the
        // other section stay byte for byte.
        const QByteArray before =
            "; Einstellungen\r\n[Settings]\r\nxpos = 5\r\n\r\n[Other]\r\nKey=Wert ; bleibt\r\n";
        TempHome::writeFile(file(), before);
        IniFile ini(file());
        ini.writeInteger("settings", "XPOS", 300);
        ini.save();
        QCOMPARE(
            TempHome::readFile(file()),
            QByteArray("; Einstellungen\r\n[Settings]\r\nxpos=300\r\n\r\n[Other]\r\nKey=Wert ; bleibt\r\n"));
    }

    void writeCreatesKeyAndSection()
    {
        // The file has no final line end; saving adds "\n" after "y=2", and the new section C goes
        // at the end.
        TempHome::writeFile(file(), "[A]\nx=1\n\n[B]\ny=2");
        IniFile ini(file());
        ini.writeString("A", "neu", "wert");
        ini.writeString("C", "k", "v");
        ini.save();
        // LF line ends stay LF; the new key goes behind the section's last key, before the blank line.
        QCOMPARE(TempHome::readFile(file()), QByteArray("[A]\nx=1\nneu=wert\n\n[B]\ny=2\n[C]\nk=v\n"));
    }

    void newFileIsUtf8WithCrLf()
    {
        IniFile ini(file("neu.ini"));
        ini.writeString("Mandant1", "FMA", "Brillen Groß");
        ini.save();
        // A new file has no byte order mark, uses CRLF, and stores ß as its two UTF-8 bytes.
        QCOMPARE(TempHome::readFile(file("neu.ini")),
                 QByteArray("[Mandant1]\r\nFMA=Brillen Gro\xC3\x9F\r\n"));
    }

    void lineBreakInValueCannotSplitTheFile()
    {
        IniFile ini(file("nl.ini"));
        // The value holds CR, LF and a section header; read back, it must neither start section B
        // nor create its key "zwei".
        ini.writeString("A", "k", "eins\r\n[B]\nzwei");
        ini.save();
        const IniFile back(file("nl.ini"));
        QVERIFY(back.readString("A", "k", {}).startsWith("eins"));
        QCOMPARE(back.readString("B", "zwei", "fehlt"), QStringLiteral("fehlt"));
    }

    void encodingsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC3\xA4\r\nx=1\r\n")
                                  << QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC3\xA4\r\nx=2\r\n");
        QTest::newRow("windows-1252") << QByteArray("[A]\r\nk=\xE4\x80\x81\r\nx=1\r\n")
                                      << QByteArray("[A]\r\nk=\xE4\x80\x81\r\nx=2\r\n");
        // The explicit lengths keep the zero bytes of the UTF-16 text, which would otherwise end
        // the string literal.
        QTest::newRow("utf16le") << QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0x\0=\0\x31\0", 18)
                                 << QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0x\0=\0\x32\0", 18);
        QTest::newRow("utf16be") << QByteArray("\xFE\xFF\0[\0A\0]\0\n\0x\0=\0\x31", 16)
                                 << QByteArray("\xFE\xFF\0[\0A\0]\0\n\0x\0=\0\x32", 16);
    }

    void encodingsRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        TempHome::writeFile(file(), bytes);
        IniFile ini(file());
        // Reading 1 first proves each encoding is understood before the value is rewritten as 2 in
        // the same encoding, byte order mark and byte order.
        QCOMPARE(ini.readInteger("A", "x", 0), 1);
        ini.writeInteger("A", "x", 2);
        ini.save();
        QCOMPARE(TempHome::readFile(file()), expected);
    }

    // Bytes that are no text of the file's encoding are written back as they were read.
    void bytesNotUnderstoodAreWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("utf-8 mark, then an 8-bit byte")
            << QByteArray("\xEF\xBB\xBF\xFF") << QByteArray("\xEF\xBB\xBF\xFF\r\n[A]\r\nx=2\r\n");
        QTest::newRow("utf-8 mark, then Windows-1252")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=M\xFCller\r\n")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=M\xFCller\r\nx=2\r\n");
        QTest::newRow("U+FEFF after the utf-8 mark")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\r\n[A]\r\n")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\r\n[A]\r\nx=2\r\n");
        // Thirteen bytes: the lone trailing "A" is no UTF-16 unit and stays last, with the new key
        // inserted before it.
        QTest::newRow("utf-16, odd last byte")
            << QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0\x41", 13)
            << QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0x\0=\0\x32\0\r\0\n\0\x41", 23);
    }

    void bytesNotUnderstoodAreWrittenBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        TempHome::writeFile(file(), bytes);
        // A save without changes must reproduce the exact bytes before any key is written.
        IniFile(file()).save();
        QCOMPARE(TempHome::readFile(file()), bytes);
        IniFile ini(file());
        ini.writeInteger("A", "x", 2);
        ini.save();
        QCOMPARE(TempHome::readFile(file()), expected);
    }

    // Once the one line that was no UTF-8 is written anew, the rest of a Windows-1252 file may happen
    // to be valid UTF-8: it is still read as what it was written in.
    void fileKeepsItsEncodingAcrossAnEdit()
    {
        const QString record = file(QStringLiteral("kodierungen.lst"));
        // The record file sits in m_dir and keeps each file's encoding across IniFile objects.
        TextFile::setEncodingRecord(record);
        TempHome::writeFile(file(), "[Mandant1]\r\nFMA=Optik M\xFC"
                                    "ller\r\nBEMK=Wei\xDF\x93 Sonderposten\r\n");
        IniFile ini(file());
        QCOMPARE(ini.readString("Mandant1", "BEMK", {}), QStringLiteral("Weiß“ Sonderposten"));
        ini.writeString("Mandant1", "FMA", "Optik Mueller");
        // After the first save, the only remaining non-ASCII bytes are those of BEMK, which would
        // also pass as UTF-8; the next two reads show the record still treats them as
        // Windows-1252.
        ini.save();
        QCOMPARE(TempHome::readFile(file()),
                 QByteArray("[Mandant1]\r\nFMA=Optik Mueller\r\nBEMK=Wei\xDF\x93 Sonderposten\r\n"));
        IniFile again(file());
        QCOMPARE(again.readString("Mandant1", "BEMK", {}), QStringLiteral("Weiß“ Sonderposten"));
        again.writeString("Mandant1", "FMA", "Optik Meier");
        again.save();
        QCOMPARE(IniFile(file()).readString("Mandant1", "BEMK", {}), QStringLiteral("Weiß“ Sonderposten"));

        // A restart without the record guesses anew; with it, it reads what was written.
        TextFile::setEncodingRecord({});
        // Without a record, the same bytes are guessed as UTF-8.
        QCOMPARE(IniFile(file()).readString("Mandant1", "BEMK", {}),
                 QString::fromUtf8("Wei\xDF\x93 Sonderposten"));
        TextFile::setEncodingRecord(record);
        QCOMPARE(IniFile(file()).readString("Mandant1", "BEMK", {}), QStringLiteral("Weiß“ Sonderposten"));
        // The record is process-wide state, so it is switched off again before later cases run.
        TextFile::setEncodingRecord({});

        // Written by someone else since, the file is looked at anew.
        TempHome::writeFile(file(), "[Mandant1]\r\nBEMK=Wei\xC3\x9F\r\n");
        QCOMPARE(IniFile(file()).readString("Mandant1", "BEMK", {}), QStringLiteral("Weiß"));
    }

    void windows1252ValuesReadAsUnicode()
    {
        TempHome::writeFile(file(), "[A]\r\nk=Stra\xDF"
                                    "e \x80\r\n");
        QCOMPARE(IniFile(file()).readString("A", "k", {}), QStringLiteral("Straße €"));
    }

    void textOutsideWindows1252TurnsTheFileUtf8()
    {
        TempHome::writeFile(file(), "[A]\r\nk=M\xFCller\r\n");
        IniFile ini(file());
        // Łódź cannot be written in Windows-1252, so the whole file changes to UTF-8, and the old
        // Müller has to read back the same as before.
        ini.writeString("A", "n", QStringLiteral("Łódź"));
        ini.save();
        const IniFile back(file());
        QCOMPARE(back.readString("A", "k", {}), QStringLiteral("Müller"));
        QCOMPARE(back.readString("A", "n", {}), QStringLiteral("Łódź"));
    }

    // Random files of sections, keys, comments, stray bytes and mixed line ends: writing one key
    // changes what that key reads and nothing else, and a second identical write changes no byte.
    void writingOneKeyLeavesEveryOtherKeyAlone()
    {
        // Includes malformed lines, a bare "=z", a commented key, blank lines and bytes both in
        // Windows-1252 and in UTF-8, so random files mix encodings and odd lines.
        const QList<QByteArray> pieces = {"[A]",
                                          "[b]",
                                          "[ a ]",
                                          "x=1",
                                          "X = 2",
                                          "y=",
                                          "=z",
                                          "; k=9",
                                          "k=alt",
                                          "[",
                                          "]",
                                          "\xE4=\xFC",
                                          "\xC3\xA4=\xC3\xB6",
                                          "",
                                          "  ",
                                          "\x80\x81"};
        // A file can mix all three line-end styles.
        const QList<QByteArray> ends = {"\r\n", "\n", "\r"};
        const QStringList sections = {"A", "b", "a", "C"};
        const QStringList keys = {"x", "y", "k", "z", "new"};
        // A fixed seed makes all 300 rounds the same on every run, so a failing file can be
        // reproduced.
        QRandomGenerator random(20261212);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes;
            // Between 0 and 11 lines, so the empty file is among the cases.
            for (int line = random.bounded(12); line > 0; --line)
                bytes += pieces[random.bounded(pieces.size())] + ends[random.bounded(ends.size())];
            TempHome::writeFile(file(), bytes);
            // Read before the write, so every other key's old value can be compared afterwards.
            const IniFile before(file());
            const QString section = sections[random.bounded(sections.size())];
            const QString key = keys[random.bounded(keys.size())];

            IniFile ini(file());
            ini.writeString(section, key, "Wert");
            ini.save();
            const QByteArray once = TempHome::readFile(file());
            const IniFile after(file());
            QCOMPARE(after.readString(section, key, "?"), QStringLiteral("Wert"));
            for (const QString &s : sections) {
                for (const QString &k : keys) {
                    // Sections match case-insensitively, so "a" and "A" count as the written
                    // section; the key list has no two entries differing only in case, so an exact
                    // comparison finds the one key written.
                    const bool written = s.compare(section, Qt::CaseInsensitive) == 0 && k == key;
                    if (!written)
                        QCOMPARE(after.readString(s, k, "?"), before.readString(s, k, "?"));
                }
            }
            IniFile again(file());
            again.writeString(section, key, "Wert");
            again.save();
            // A second identical write must leave every byte as the first one did.
            QCOMPARE(TempHome::readFile(file()), once);
        }
    }

    void unwritableFileRaisesAndKeepsTheOld()
    {
        // The folder "sub" does not exist, so the save must throw and leave no file behind.
        const QString target = file("sub/fehlt.ini");
        IniFile ini(target);
        ini.writeString("A", "k", "v");
        QVERIFY_THROWS_EXCEPTION(FileError, ini.save());
        QVERIFY(!QFile::exists(target));
    }

    void unreadableFileRaisesInGerman_data()
    {
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder in place") << int(FolderInPlace) << "an dieser Stelle steht ein Ordner";
        QTest::newRow("no read right") << int(NoReadRight) << "keine Berechtigung";
        QTest::newRow("read error") << int(ReadError) << "Ein-/Ausgabefehler";
    }

    // Taken as empty, the file would be written over with defaults by the next save.
    void unreadableFileRaisesInGerman()
    {
        QFETCH(int, obstacle);
        QFETCH(QString, reason);
        const QString target = unreadable(Obstacle(obstacle));
        // Only the write-only file needs an ordinary user; the other two obstacles cannot be read
        // under any account.
        std::optional<OrdinaryUserAccess> ordinaryUser;
        if (obstacle == NoReadRight)
            ordinaryUser.emplace();
        try {
            // The constructor itself must throw, because a file taken as empty here would be
            // overwritten with defaults by the next save.
            const IniFile ini(target);
            QFAIL("no FileError");
        } catch (const FileError &error) {
            QCOMPARE(error.text(),
                     QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(target, reason));
        }
    }
};

TARVIX_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
