/*
 * Checks the INI-backed configuration objects by writing raw bytes to a file in a temporary
 * folder, building an object on that path, and comparing its getters or the bytes it writes back.
 * Construction reads the file, and Write_Settings writes it back. Each test writes its own file
 * before reading it, so names such as main.ini can be reused across tests. The write tests compare
 * whole files byte for byte, so section order, key order and CRLF line ends are all part of what
 * is checked.
 */
#include "config/INIDabaDriverObject.h"
#include "config/INIMainObject.h"
#include "config/INIMandantObject.h"
#include "config/ININummernkreisObject.h"
#include "config/INIWindowsObject.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

class TestIniFiles : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so every test function shares one folder.
    QTemporaryDir m_dir;
    // Only builds a path inside m_dir; the file comes into existence through TempHome::writeFile.
    QString file(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    // An empty main file gives company number 1 and empty strings, and a company object for number
    // 1 read from the same empty file falls back to the firm name Musterfirma.
    void emptyMainIniGivesDefaults()
    {
        TempHome::writeFile(file("leer.ini"), "");
        const TINIMainObject main(file("leer.ini"));
        QCOMPARE(main.Get_Mandantnummer(), uint8_t(1));
        QVERIFY(main.Get_Lizenzcode().isEmpty());
        QVERIFY(main.Get_UserDataPath().isEmpty());
        QVERIFY(main.Get_ServerName().isEmpty());
        QVERIFY(main.Get_ServerPort().isEmpty());
        QCOMPARE(TINIMandantObject(file("leer.ini"), 1).MandantData.Firma, QStringLiteral("Musterfirma"));
    }

    // Each row traces the cast to uint8_t: 257 is 256 + 1 and keeps 1, and -1 has all low eight
    // bits set and becomes 255.
    void companyNumberKeepsLowEightBits_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("company");
        QTest::newRow("2") << QByteArray("2") << 2;
        QTest::newRow("257") << QByteArray("257") << 1;
        QTest::newRow("-1") << QByteArray("-1") << 255;
    }

    void companyNumberKeepsLowEightBits()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, company);
        // Section and key are written in lower case here, while other tests use [Mandant] and
        // Nummer, so the expected values also show that reading ignores case.
        TempHome::writeFile(file("main.ini"), "[mandant]\r\nnummer=" + value + "\r\n");
        QCOMPARE(TINIMainObject(file("main.ini")).Get_Mandantnummer(), uint8_t(company));
    }

    void malformedCompanyNumberRaises()
    {
        // A value that is not an integer makes the constructor throw ConvertError, and reaching
        // QFAIL means nothing was thrown.
        TempHome::writeFile(file("main.ini"), "[Mandant]\r\nNummer=abc\r\n");
        try {
            TINIMainObject main(file("main.ini"));
            QFAIL("no ConvertError");
        } catch (const ConvertError &error) {
            // The message quotes the raw value, so the comparison also checks that abc reached the
            // error unchanged.
            QCOMPARE(error.text(), QStringLiteral("'abc' ist kein gültiger Integerwert"));
        }
    }

    // A main INI the user cannot read must not be taken as empty: the next save would lose the
    // user name and the server settings.
    void unreadableMainIniIsReportedAndKept()
    {
        const QByteArray content =
            "[Benutzer]\r\nName=Optik Nord\r\n[DabaServer]\r\nName=srv\r\nPort=3050\r\n";
        const QString target = file("lesegeschuetzt.ini");
        // The folder is open to everyone; the file may be written but not read.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
        TempHome::writeFile(target, content);
        // Only write bits remain, so the file exists but cannot be opened for reading.
        QFile::setPermissions(target, QFile::WriteOwner | QFile::WriteOther);
        {
            // The scope ends before the final content check, so that check runs without the
            // reduced access.
            const OrdinaryUserAccess ordinaryUser;
            try {
                TINIMainObject main(target);
                // The test accepts the FileError from the constructor, from Set_Lizenzcode or from
                // Write_Settings, and QFAIL runs only if none of them throws.
                main.Set_Lizenzcode("Neu");
                main.Write_Settings();
                QFAIL("no FileError");
            } catch (const FileError &error) {
                QCOMPARE(error.text(),
                         QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: keine Berechtigung")
                             .arg(target));
            }
        }
        // Byte-for-byte equality shows that nothing was written to the file.
        QCOMPARE(TempHome::readFile(target), content);
    }

    // Sections and keys the object does not own are written back as read, in their order, and its
    // own sections follow them; company number 1 and an empty data path are written although the
    // test never sets them.
    void mainWriteKeepsWhatItReadAndWritesOnlyItsKeys()
    {
        TempHome::writeFile(file("main.ini"), "[Settings]\r\nxpos=12\r\n[Benutzer]\r\nName=FilialeNord\r\n"
                                              "[DabaSettings]\r\nFile1=libfbclient.so.2\r\n");
        TINIMainObject main(file("main.ini"));
        main.Set_ServerName("srv");
        main.Set_ServerPort("3050");
        main.Write_Settings();
        QCOMPARE(TempHome::readFile(file("main.ini")),
                 QByteArray("[Settings]\r\nxpos=12\r\n[Benutzer]\r\nName=FilialeNord\r\n"
                            "[DabaSettings]\r\nFile1=libfbclient.so.2\r\n"
                            "[Mandant]\r\nNummer=1\r\n[Datenpfad]\r\nName=\r\n[DabaServer]\r\nName="
                            "srv\r\nPort=3050\r\n"));
    }

    // A missing width and status read as 0, and Write_Settings appends only the absent keys after
    // the existing ones, leaving height=0 where it was.
    void placementDefaultsAndRoundTrip()
    {
        TempHome::writeFile(file("place.ini"),
                            "[SettingsKundenList]\r\nxpos=300\r\nypos=200\r\nheight=0\r\n");
        TINIWindowsObject placement(file("place.ini"), "SettingsKundenList");
        QCOMPARE(placement.Get_xpos(), 300);
        QCOMPARE(placement.Get_ypos(), 200);
        QCOMPARE(placement.Get_width(), 0);
        QCOMPARE(placement.Get_height(), 0);
        QCOMPARE(placement.Get_status(), 0);
        placement.Set_width(900);
        placement.Set_status(1);
        placement.Write_Settings();
        QCOMPARE(
            TempHome::readFile(file("place.ini")),
            QByteArray(
                "[SettingsKundenList]\r\nxpos=300\r\nypos=200\r\nheight=0\r\nwidth=900\r\nstatus=1\r\n"));
    }

    // Files are read as File1, File2 and so on until the first missing or empty key: the
    // lower-case file2 still counts, an empty File2 ends the list before File3, and a missing
    // File3 hides File4. These rows use bare LF line ends.
    void driverListStopsAtFirstGap_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QByteArray("") << QStringList();
        QTest::newRow("two") << QByteArray("[DabaSettings]\nFile1=a.so\nfile2=b.so\n")
                             << QStringList{"a.so", "b.so"};
        QTest::newRow("empty second")
            << QByteArray("[DabaSettings]\nFile1=a.so\nFile2=\nFile3=c.so\n") << QStringList{"a.so"};
        QTest::newRow("gap") << QByteArray("[DabaSettings]\nFile1=a\nFile2=b\nFile4=d\n")
                             << QStringList{"a", "b"};
    }

    void driverListStopsAtFirstGap()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, files);
        TempHome::writeFile(file("driver.ini"), content);
        QCOMPARE(TINIDabaDriverObject(file("driver.ini")).Get_FileList(), files);
    }

    // Each company lives in its own section, [Mandant1] or [Mandant2]; writing number 1 must leave
    // the comment and section 2 unchanged at the start of the file and keep the untouched keys in
    // their order.
    void companySectionRoundTripLeavesTheRest()
    {
        const QByteArray other = "; Filialen\r\n[Mandant2]\r\nFMA=Optik Zwei\r\nIBAN=DE02\r\n\r\n";
        TempHome::writeFile(file("mand.ini"), other +
                                                  "[Mandant1]\r\nMNR=1\r\nFMA=Optik Eins\r\nBIC=GENODEF1\r\n"
                                                  "IBAN=DE89 3704 0044 0532 0130 00\r\nBEMK=Stammkunde\r\n");
        TINIMandantObject mandant(file("mand.ini"), 1);
        QCOMPARE(mandant.MandantData.Firma, QStringLiteral("Optik Eins"));
        QCOMPARE(mandant.MandantData.IBAN, QStringLiteral("DE89 3704 0044 0532 0130 00"));
        mandant.MandantData.Firma.clear();
        mandant.MandantData.Ort = "Köln";
        mandant.Write_Settings(1);

        const QByteArray written = TempHome::readFile(file("mand.ini"));
        QVERIFY(written.startsWith(other));
        QVERIFY(written.contains("BIC=GENODEF1\r\nIBAN=DE89 3704 0044 0532 0130 00\r\nBEMK=Stammkunde\r\n"));
        const TINIMandantObject back(file("mand.ini"), 1);
        QVERIFY(
            back.MandantData.Firma.isEmpty()); // an empty name stays empty; the default is for a missing key
        QCOMPARE(back.MandantData.Ort, QStringLiteral("Köln"));
        QCOMPARE(back.MandantData.BIC, QStringLiteral("GENODEF1"));
        // Reading number 2 from the rewritten file shows that the other section kept its values.
        QCOMPARE(TINIMandantObject(file("mand.ini"), 2).MandantData.IBAN, QStringLiteral("DE02"));
    }

    void numberRangeDefaultsToOne()
    {
        // Only NextKundennr is given, so the comparison expects every other field to keep the
        // value of a default-constructed TNummernkreisData.
        TempHome::writeFile(file("num.ini"), "[NummernkreisKonfig]\r\nNextKundennr=120\r\n");
        TININummernkreisObject numbers(file("num.ini"));
        TNummernkreisData expected;
        expected.Kundennummer = 120;
        QCOMPARE(numbers.NummernkreisData, expected);
    }
};

TARVIX_TEST_MAIN(TestIniFiles)
#include "tst_inifiles.moc"
