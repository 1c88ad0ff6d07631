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
    void loadAndSaveBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray crlf = "Einst\xC3\xA4rke\r\nGleitsicht\r\nBifokal\r\n";
        QTest::newRow("crlf") << crlf << QStringList{"Einstärke", "Gleitsicht", "Bifokal"} << crlf;
        QTest::newRow("no final line break")
            << QByteArray("A\r\nB") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        QTest::newRow("lf only") << QByteArray("A\nB\n") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        QTest::newRow("cr only") << QByteArray("A\rB") << QStringList{"A", "B"} << QByteArray("A\r\nB\r\n");
        QTest::newRow("empty entry kept")
            << QByteArray("A\r\n\r\nB\r\n") << QStringList{"A", "", "B"} << QByteArray("A\r\n\r\nB\r\n");
        QTest::newRow("blanks belong to the text")
            << QByteArray(" A \r\n") << QStringList{" A "} << QByteArray(" A \r\n");
        QTest::newRow("utf-8 mark kept") << QByteArray("\xEF\xBB\xBF\xC3\x9F\r\n") << QStringList{"ß"}
                                         << QByteArray("\xEF\xBB\xBF\xC3\x9F\r\n");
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

    void copiesAreIndependent()
    {
        TMasterList list(file());
        list.replace({"A"});
        QStringList copy = list.items();
        copy.append("B");
        list.append("C");
        QCOMPARE(list.items(), (QStringList{"A", "C"}));
    }

    void failuresLeaveTheListAsItWas()
    {
        TMasterList missing(m_dir.filePath("FEHLT.TXT"));
        missing.replace({"bleibt"});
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
        QFile::setPermissions(file(), QFile::WriteOwner);
        TMasterList list(file());
        {
            const OrdinaryUserAccess ordinaryUser;
            QVERIFY_THROWS_EXCEPTION(FileError, list.load());
            list.append("Sportbrille");
            QVERIFY_THROWS_EXCEPTION(FileError, list.save());
        }
        QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(TempHome::readFile(file()), QByteArray("Lesebrille\r\nFernbrille\r\n"));
        list.load();
        list.append("Sportbrille");
        list.save();
        QCOMPARE(TempHome::readFile(file()), QByteArray("Lesebrille\r\nFernbrille\r\nSportbrille\r\n"));
    }
};

TARVIX_TEST_MAIN(TestMasterList)
#include "tst_masterlist.moc"
