// tarvix-cli print on a seeded company database: the PDF read back by poppler (where the title lands,
// which texts it holds) and its QR code by zbar from the page rendered at 300 dpi.
#include "data/CliRun.h"
#include "data/TestDatabase.h"
#include "orders/BrillenpassBeispiel.h"
#include "qr/ZbarReader.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/mount.h>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// The output of a poppler tool, which must be installed (scripts/install-packages.sh test).
QByteArray Poppler(const QString &tool, const QStringList &args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s fehlt: poppler-utils mit scripts/install-packages.sh test installieren", qPrintable(tool));
    QProcess process;
    process.start(program, args);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

// The top-left corner in millimetres of each word on the page, by its text.
QMap<QString, QPointF> Woerter(const QString &pdf)
{
    const QString html = QString::fromUtf8(Poppler("pdftotext", {"-bbox", pdf, "-"}));
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QMap<QString, QPointF> woerter;
    for (const auto &match : word.globalMatch(html))
        woerter.insert(match.captured(3),
                       QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()) / kPointsPerMm);
    return woerter;
}

// The QR code of the page rendered at 300 dpi.
std::optional<QByteArray> QRCode(const QString &pdf)
{
    const QString basis = pdf + "-seite";
    Poppler("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, basis});
    return ReadQRCode(QImage(basis + ".png"));
}

// A folder on a small file system of its own, mounted while the object lives. Only the superuser can
// mount one; elsewhere it is not ready.
class TKleinesDateisystem {
public:
    explicit TKleinesDateisystem(const QString &ordner) : m_ordner(ordner)
    {
        QDir().mkpath(ordner);
        m_bereit = mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs",
                         MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k") == 0;
    }

    ~TKleinesDateisystem()
    {
        if (m_bereit)
            umount2(QFile::encodeName(m_ordner).constData(), MNT_DETACH);
    }

    bool Bereit() const { return m_bereit; }
    QString Ordner() const { return m_ordner; }

    // Takes every free byte into the file "voll".
    void Fuellen() const
    {
        QFile voll(m_ordner + "/voll");
        if (!voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (voll.write(block) == block.size()) {
        }
    }

private:
    QString m_ordner;
    bool m_bereit = false;
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The worked example's order 42 under the user name of the main INI, an order whose customer is
    // gone, the company's data, and print settings that choose the blank sheet and the QR code.
    void initTestCase()
    {
        TARVIX_SKIP_WITHOUT_BUILD_PROGRAMS();
        m_home = std::make_unique<TempHome>();
        const TTestDatabase db;
        db.Seed(kBeispielDaten + QStringList{"INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (50, 99)"});
        QVERIFY(db.CopyInto(m_home->dataRoot() + "M1/"));
        TempHome::writeFile(m_home->userFolder() + "MELVORIS.INI",
                            "[Benutzer]\r\nName=" + kBeispielBenutzer.toUtf8() + "\r\n");
        TempHome::writeFile(
            m_home->userFolder() + "MELVORIS_MANDVERW.INI",
            "[Mandant1]\r\nFMA=Sonnenoptik\r\nSTR=Marktplatz 3\r\nPLZ=12345\r\nORT=Musterstadt\r\n");
        TempHome::writeFile(Einstellungen(), "[Druckvorschau]\r\nMedium=1\r\nQRCode=1\r\n");
    }

    void cleanupTestCase() { m_home.reset(); }

    // The title at 25 mm across and 110 mm down, the letterhead and the passport code as the stored
    // settings choose them, which stay as they were.
    void writesTheSheet()
    {
        const QByteArray einstellungen = TempHome::readFile(Einstellungen());
        const QString pdf = m_dir.filePath("blatt.pdf");
        const TCliRun run = RunCli({"print", "--order", "42", "--pdf", pdf});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
        const QMap<QString, QPointF> woerter = Woerter(pdf);
        QVERIFY2(woerter.contains("KUNDENAUFTRAG"), qPrintable(woerter.keys().join(' ')));
        const QPointF titel = woerter.value("KUNDENAUFTRAG");
        QVERIFY2(qAbs(titel.x() - 25) <= 0.3 && qAbs(titel.y() - 110) <= 0.3,
                 qPrintable(QString("%1 mm, %2 mm").arg(titel.x()).arg(titel.y())));
        QVERIFY(woerter.contains("Sonnenoptik"));
        QVERIFY(woerter.contains("Mustermann"));
        QCOMPARE(QRCode(pdf), std::optional<QByteArray>(kBeispielText.toUtf8()));
        QCOMPARE(TempHome::readFile(Einstellungen()), einstellungen);
    }

    // The options choose for this run only.
    void optionsOverTheSettings_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<bool>("briefkopf");
        QTest::addColumn<bool>("qrCode");
        QTest::newRow("letter paper") << QStringList{"--medium", "2"} << false << true;
        QTest::newRow("without the code") << QStringList{"--no-qr"} << true << false;
        QTest::newRow("both given") << QStringList{"--no-qr", "--medium", "1", "--qr"} << true << true;
    }

    void optionsOverTheSettings()
    {
        QFETCH(QStringList, optionen);
        QFETCH(bool, briefkopf);
        QFETCH(bool, qrCode);
        const QByteArray einstellungen = TempHome::readFile(Einstellungen());
        const QString pdf = m_dir.filePath("wahl.pdf");
        const TCliRun run = RunCli(QStringList{"print", "--order", "42", "--pdf", pdf} + optionen);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QMap<QString, QPointF> woerter = Woerter(pdf);
        QVERIFY(woerter.contains("KUNDENAUFTRAG"));
        QCOMPARE(woerter.contains("Sonnenoptik"), briefkopf);
        QCOMPARE(woerter.contains("Brillenpass"), qrCode);
        QCOMPARE(QRCode(pdf).has_value(), qrCode);
        QCOMPARE(TempHome::readFile(Einstellungen()), einstellungen);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        const QString pdf = m_dir.filePath("nie.pdf");
        const QString unerreichbar = m_dir.filePath("fehlt/blatt.pdf");
        QTest::newRow("unknown order")
            << QStringList{"--order", "43", "--pdf", pdf} << 1 << "Fehler:  Auftrag 43 nicht gefunden!\n";
        QTest::newRow("customer gone") << QStringList{"--order", "50", "--pdf", pdf} << 1
                                       << "Fehler:  Der Kunde von Auftrag 50 wurde nicht gefunden!\n";
        QTest::newRow("not a number") << QStringList{"--order", "4x", "--pdf", pdf} << 1
                                      << "Fehler:  Die Auftragsnummer \"4x\" ist keine Zahl!\n";
        QTest::newRow("file cannot be written")
            << QStringList{"--order", "42", "--pdf", unerreichbar} << 1
            << "Die Datei \"" + unerreichbar +
                   "\" kann nicht geschrieben werden: Datei oder Ordner nicht gefunden\n";
        QTest::newRow("empty file name") << QStringList{"--order", "42", "--pdf", ""} << 1
                                         << "Fehler:  Der Dateiname für --pdf ist leer!\n";
        QTest::newRow("unknown medium") << QStringList{"--order", "42", "--pdf", pdf, "--medium", "3"} << 1
                                        << "Fehler:  Ungültiges Medium \"3\" (erlaubt sind 1 für ein leeres "
                                           "Blatt und 2 für Briefpapier)!\n";
        const QString usage =
            "Aufruf: tarvix-cli print --order ANR --pdf DATEI [--medium 1|2] [--qr | --no-qr]\n";
        QTest::newRow("no file") << QStringList{"--order", "42"} << 2 << usage;
        QTest::newRow("no order") << QStringList{"--pdf", pdf} << 2 << usage;
        QTest::newRow("medium without value")
            << QStringList{"--order", "42", "--pdf", pdf, "--medium"} << 2 << usage;
        QTest::newRow("unknown option") << QStringList{"--order", "42", "--pdf", pdf, "--png"} << 2 << usage;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        const TCliRun run = RunCli(QStringList{"print"} + args);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QString());
        QVERIFY(!QFile::exists(m_dir.filePath("nie.pdf")));
    }

    // A disk too full for the sheet: the command fails with the reason, and the file of an earlier run
    // at that path stays whole, with no part of the new one left beside it.
    void fullDiskKeepsTheOldFile()
    {
        const TKleinesDateisystem platte(m_dir.filePath("platte"));
        if (!platte.Bereit())
            QSKIP("Only the superuser can mount the small file system this test fills.");
        const QString pdf = platte.Ordner() + "/blatt.pdf";
        const QByteArray alt = QByteArray("%PDF-1.4 ein früheres Blatt\n").repeated(200);
        TempHome::writeFile(pdf, alt);
        platte.Fuellen();
        const TCliRun run = RunCli({"print", "--order", "42", "--pdf", pdf});
        QCOMPARE(TempHome::readFile(pdf), alt);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
                 "Die Datei \"" + pdf + "\" kann nicht geschrieben werden: kein Speicherplatz mehr frei\n");
        QCOMPARE(QDir(platte.Ordner()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"blatt.pdf", "voll"}));
    }

private:
    QString Einstellungen() const { return m_home->userFolder() + "M1/MELVORIS_EINSTELL.INI"; }

    std::unique_ptr<TempHome> m_home;
    QTemporaryDir m_dir;
};

TARVIX_TEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
