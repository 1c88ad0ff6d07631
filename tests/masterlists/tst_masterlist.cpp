/*
 * Checks that TMasterList reads a list file into items() and writes it back with save(), keeping
 * each entry's bytes while every line ends in CR LF. Each case writes raw bytes with
 * TempHome::writeFile, builds a list for the path, loads, compares the items, saves and compares
 * the bytes on disk. The failure cases check that load() and save() throw FileError and leave both
 * the items in memory and the file untouched. m_dir belongs to the one test object, so all test
 * functions share BRILLENART.TXT, and each test that reads it writes it first.
 */
#include "masterlists/MasterList.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>

class TestMasterList : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString file() const { return m_dir.filePath("BRILLENART.TXT"); }

private Q_SLOTS:
    // Columns are the bytes on disk, the items expected after load() and the bytes expected after
    // save(); CR LF, LF and CR each end a line, and save() writes CR LF.
    void loadAndSaveBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QByteArray>("saved");
        // The same bytes are input and expected output, so a file already in this form must come
        // back byte for byte.
        const QByteArray crlf = "Einst\xC3\xA4rke\r\nGleitsicht\r\nBifokal\r\n";
        QTest::newRow("crlf") << crlf << QStringList{"Einstärke", "Gleitsicht", "Bifokal"} << crlf;
        // save() ends every entry with CR LF, so a missing final break is added.
        QTest::newRow("no final line break")
            << QByteArray("A\r\nB") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        QTest::newRow("lf only") << QByteArray("A\nB\n") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        QTest::newRow("cr only") << QByteArray("A\rB") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        // An empty line is an entry of its own and is written back as one.
        QTest::newRow("empty entry kept")
            << QByteArray("A\r\n\r\nB\r\n") << QStringList{"A", "", "B"} << QByteArray("A\r\n\r\nB\r\n");
        QTest::newRow("blanks belong to the text")
            << QByteArray(" A \r\n") << QStringList{" A "} << QByteArray(" A \r\n");
        QTest::newRow("utf-8 mark kept") << QByteArray("\xEF\xBB\xBF\xC3\x9F\r\n") << QStringList{"ß"}
                                         << QByteArray("\xEF\xBB\xBF\xC3\x9F\r\n");
        // A list a Windows editor saved with a mark and then appended to in Windows-1252.
        const QByteArray mixed = "\xEF\xBB\xBFZei\xC3\x9F\r\nM\xFCller\r\n";
        // After the mark, a byte that is not valid UTF-8 loads as 0xDC00 plus the byte (0xFC gives
        // 0xDCFC) and is saved as that byte again.
        QTest::newRow("8-bit bytes after a utf-8 mark kept")
            << mixed << QStringList{"Zeiß", QStringLiteral("M") + QChar(0xDCFC) + QStringLiteral("ller")}
            << mixed;
        QTest::newRow("lone 8-bit byte after a utf-8 mark kept")
            << QByteArray("\xEF\xBB\xBF\xAC\r\n") << QStringList{QString(QChar(0xDCAC))}
            << QByteArray("\xEF\xBB\xBF\xAC\r\n");
        // Only the first mark is taken as the mark; a second one is text and begins the first item
        // as U+FEFF.
        QTest::newRow("U+FEFF after the utf-8 mark kept") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                        "A\r\n")
                                                          << QStringList{QChar(0xFEFF) + QStringLiteral("A")}
                                                          << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                        "A\r\n");
        // The length 9 is passed because the data holds zero bytes; the lone ninth byte is no
        // whole UTF-16 unit and yields no item, yet save() writes it back.
        QTest::newRow("utf-16, odd last byte kept") << QByteArray("\xFF\xFE"
                                                                  "A\0\r\0\n\0\x42",
                                                                  9)
                                                    << QStringList{"A"}
                                                    << QByteArray("\xFF\xFE"
                                                                  "A\0\r\0\n\0\x42",
                                                                  9);
        // Without a mark, 0xFC loads as ü and is saved as that single byte.
        QTest::newRow("8-bit umlauts kept")
            << QByteArray("M\xFCller\r\n") << QStringList{"Müller"} << QByteArray("M\xFCller\r\n");
    }

    void loadAndSaveBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QFETCH(QByteArray, saved);
        TempHome::writeFile(file(), bytes);
        TMasterList list(file());
        list.load();
        QCOMPARE(list.items(), items);
        list.save();
        QCOMPARE(TempHome::readFile(file()), saved);
    }

    // Entries nobody changed keep their bytes when others are changed, also where the rest of a
    // Windows-1252 file then happens to be valid UTF-8.
    void listKeepsItsEncodingAcrossAnEdit()
    {
        // After the edit the file's bytes would also pass as UTF-8, yet the reload at 82 still
        // gives Weiß followed by a quotation mark, so the second entry's decoding is kept.
        TempHome::writeFile(file(), "M\xFCller\r\nWei\xDF\x93\r\n");
        TMasterList list(file());
        list.load();
        list.replace({"Mueller", list.items().at(1)});
        list.save();
        QCOMPARE(TempHome::readFile(file()), QByteArray("Mueller\r\nWei\xDF\x93\r\n"));
        list.load();
        QCOMPARE(list.items(), (QStringList{"Mueller", "Weiß“"}));

        // A file with a mark and an 8-bit line: appending must keep both earlier lines' bytes and
        // only add Neu with CR LF.
        TempHome::writeFile(file(), "\xEF\xBB\xBFZei\xC3\x9F\r\nM\xFCller\r\n");
        list.load();
        list.append("Neu");
        list.save();
        QCOMPARE(TempHome::readFile(file()), QByteArray("\xEF\xBB\xBFZei\xC3\x9F\r\nM\xFCller\r\nNeu\r\n"));
    }

    void copiesAreIndependent()
    {
        TMasterList list(file());
        list.replace({"A"});
        // items() returns a copy; appending to it must not reach the list.
        QStringList copy = list.items();
        copy.append("B");
        list.append("C");
        QCOMPARE(list.items(), (QStringList{"A", "C"}));
    }

    void failuresLeaveTheListAsItWas()
    {
        TMasterList missing(m_dir.filePath("FEHLT.TXT"));
        missing.replace({"bleibt"});
        // load() of a missing file throws and keeps the items set by replace().
        QVERIFY_THROWS_EXCEPTION(FileError, missing.load());
        QCOMPARE(missing.items(), QStringList{"bleibt"});

        // Saving creates no folders: a company folder that does not exist makes the save fail.
        TMasterList elsewhere(m_dir.filePath("M2/FLINIE.TXT"));
        elsewhere.append("Classic");
        QVERIFY_THROWS_EXCEPTION(FileError, elsewhere.save());
    }

    // A file that exists but cannot be read is never overwritten by what was appended since.
    void unreadableFileIsNeverOverwritten()
    {
        TempHome::writeFile(file(), "Lesebrille\r\nFernbrille\r\n");
        // Write-only permission makes the file exist but fail to read.
        QFile::setPermissions(file(), QFile::WriteOwner);
        TMasterList list(file());
        {
            const OrdinaryUserAccess ordinaryUser;
            QVERIFY_THROWS_EXCEPTION(FileError, list.load());
            list.append("Sportbrille");
            // After the failed load, save() must throw rather than write the single appended entry
            // over the unread contents.
            QVERIFY_THROWS_EXCEPTION(FileError, list.save());
        }
        QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(TempHome::readFile(file()), QByteArray("Lesebrille\r\nFernbrille\r\n"));
        // load() replaces the items, so the earlier appended Sportbrille is gone and appears only
        // once after this append.
        list.load();
        list.append("Sportbrille");
        list.save();
        QCOMPARE(TempHome::readFile(file()), QByteArray("Lesebrille\r\nFernbrille\r\nSportbrille\r\n"));
    }
};

TARVIX_TEST_MAIN(TestMasterList)
#include "tst_masterlist.moc"
