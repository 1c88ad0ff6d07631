// Advancing a range after a save writes that one key; the file keeps everything else.
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <climits>

namespace {

const QByteArray kBefore = "[NummernkreisKonfig]\r\nNextKundennr=7\r\nNextAuftragsnr=70\r\n"
                           "NextRechnungsnr=700\r\nNextFAArtikelnr=800\r\nNextHWArtikelnr=900\r\n";

} // namespace

class NummernkreisFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetNummernkreis(); }

    void consumedNumberWritesOnlyItsKey_data()
    {
        QTest::addColumn<bool>("kunde");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("customer") << true << QByteArray(kBefore).replace("NextKundennr=7", "NextKundennr=43");
        QTest::newRow("order") << false
                               << QByteArray(kBefore).replace("NextAuftragsnr=70", "NextAuftragsnr=100");
    }

    // The ranges in memory differ from the file in every key; only the advanced one reaches it.
    void consumedNumberWritesOnlyItsKey()
    {
        QFETCH(bool, kunde);
        QFETCH(QByteArray, after);
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        TempHome::writeFile(file, kBefore);
        TNummernkreis &nummernkreis = Nummernkreis();
        nummernkreis.Set_Kundennummer(42);
        nummernkreis.Set_Auftragsnummer(99);
        if (kunde)
            TNummernkreisFile::KundennummerVerbraucht(nummernkreis, 42);
        else
            TNummernkreisFile::AuftragsnummerVerbraucht(nummernkreis, 99);
        QCOMPARE(TempHome::readFile(file), after);
        QCOMPARE(nummernkreis.Get_Kundennummer(), kunde ? 43 : 42);
        QCOMPARE(nummernkreis.Get_Auftragsnummer(), kunde ? 99 : 100);
        QCOMPARE(nummernkreis.Get_Rechnungsnummer(), 1);
    }

    // A new company has no file yet: the write creates it with the defaults beside the one value.
    void missingFileIsCreated()
    {
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        Nummernkreis().Set_Auftragsnummer(5);
        TNummernkreisFile::AuftragsnummerVerbraucht(Nummernkreis(), 5);
        const QString text = QString::fromLatin1(TempHome::readFile(file));
        QVERIFY2(text.contains("NextKundennr=1") && text.contains("NextAuftragsnr=6") &&
                     text.contains("NextHWArtikelnr=1"),
                 qPrintable(text));
    }

    // A file that cannot be read, or holds no number where one belongs, leaves the ranges unread:
    // every later check refuses with the file's name until the file reads, then takes its numbers.
    void unreadFileRefusesUntilItReads_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder in its place") << true;
        QTest::newRow("malformed number") << false;
    }
    void unreadFileRefusesUntilItReads()
    {
        QFETCH(bool, folder);
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        if (folder)
            QVERIFY(QDir().mkpath(file));
        else
            TempHome::writeFile(file, "[NummernkreisKonfig]\r\nNextKundennr=7x\r\n");
        TNummernkreis &nummernkreis = Nummernkreis();
        const QString reason =
            folder ? "an dieser Stelle steht ein Ordner" : "'7x' ist kein gültiger Integerwert";
        const QString text =
            QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(file, reason);
        for (int i = 0; i < 2; ++i) {
            try {
                i == 0 ? TNummernkreisFile::Laden(nummernkreis, 1)
                       : TNummernkreisFile::Check_Gelesen(nummernkreis);
                QFAIL("no error");
            } catch (const AppError &error) {
                QCOMPARE(error.text(), text);
            }
        }
        if (folder)
            QVERIFY(QDir().rmdir(file));
        TempHome::writeFile(file, kBefore);
        TNummernkreisFile::Check_Gelesen(nummernkreis);
        QCOMPARE(nummernkreis.Get_Kundennummer(), 7);
        QCOMPARE(nummernkreis.Get_Auftragsnummer(), 70);
        QVERIFY(nummernkreis.Ungelesen.isEmpty());
    }

    // No range advances past the largest number: it keeps its value and says why in German.
    void noRangeWrapsRound()
    {
        TNummernkreis &nummernkreis = Nummernkreis();
        const std::pair<void (TNummernkreis::*)(), int TNummernkreisData::*> ranges[] = {
            {&TNummernkreis::Set_Next_Kundennummer, &TNummernkreisData::Kundennummer},
            {&TNummernkreis::Set_Next_Auftragsnummer, &TNummernkreisData::Auftragsnummer},
            {&TNummernkreis::Set_Next_Rechnungsnummer, &TNummernkreisData::Rechnungsnummer},
            {&TNummernkreis::Set_Next_FA_Artikelnummer, &TNummernkreisData::FA_Artikelnummer},
            {&TNummernkreis::Set_Next_HW_Artikelnummer, &TNummernkreisData::HW_Artikelnummer},
        };
        for (const auto &[advance, value] : ranges) {
            nummernkreis.Data.*value = INT_MAX;
            QVERIFY_THROWS_EXCEPTION(AppError, (nummernkreis.*advance)());
            QCOMPARE(nummernkreis.Data.*value, INT_MAX);
        }
    }

    // A record committed under the largest number: the range cannot advance, the file stays, and the
    // message says that the record is stored.
    void consumedLargestNumberIsReported()
    {
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        TempHome::writeFile(file, kBefore);
        Nummernkreis().Set_Kundennummer(INT_MAX);
        QString text;
        try {
            TNummernkreisFile::KundennummerVerbraucht(Nummernkreis(), INT_MAX);
        } catch (const FileError &error) {
            text = error.text();
        }
        QCOMPARE(text,
                 QStringLiteral("Der Kunde wurde unter der Kundennummer 2147483647 gespeichert. Nur der "
                                "Nummernkreis konnte nicht gespeichert werden:\n\nDer Nummernkreis ist "
                                "erschöpft: keine freie Nummer über 2147483647."));
        QCOMPARE(TempHome::readFile(file), kBefore);
    }
};

TARVIX_TEST_MAIN(NummernkreisFileTest)
#include "tst_nummernkreisfile.moc"
