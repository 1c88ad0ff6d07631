/*
 * Runs tarvix-cli qr as a separate process and checks its exit status, its output and its German
 * messages on standard error. Matrix output is parsed back into modules and a PNG is loaded as an
 * image, and ZbarReader must read back the expected bytes from either. RunQr starts the CLI
 * through /bin/sh so that argument bytes arrive unaltered, and it caps the child's address space
 * and, on request, the size of files it writes. Further tests point the output at a device that
 * takes no byte, or cap the file size, to check that failed writes are reported and leave existing
 * files untouched.
 */
#include "ZbarReader.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The result of one run, as RunQr fills it.
struct TRun {
    // The exit code of a normal exit, or -1 if the process crashed or the shell did not start.
    int Status;
    QByteArray Out;
    // Standard error decoded as UTF-8; it is empty on success, which the tests check.
    QString Err;
};

// What byte mode with UTF-8 writes in front of the text, and the UTF-8 form of U+FEFF.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

QString CliPath()
{
    // TARVIX_TEST_BINARY_DIR overrides the default of two levels above the test binary's
    // directory.
    return qEnvironmentVariable("TARVIX_TEST_BINARY_DIR", QCoreApplication::applicationDirPath() + "/../..") +
           "/src/cli/tarvix-cli";
}

// A run that tries to allocate gigabytes fails at once instead of burdening the machine. The address
// sanitizer reserves terabytes of address space up front and so runs without the limit.
#ifdef __SANITIZE_ADDRESS__
constexpr rlim_t kAddressSpace = RLIM_INFINITY;
#else
// 2 << 30 bytes is 2 GiB.
constexpr rlim_t kAddressSpace = rlim_t(2) << 30;
#endif

// Bytes a run may write into one file; no limit unless a test sets one.
struct TLimits {
    // Defaults to RLIM_INFINITY, so the file size limit is set in the child only when a test
    // lowers it.
    rlim_t FileSize = RLIM_INFINITY;
};

// The shell builds every argument from octal escapes, so that its bytes reach tarvix-cli exactly,
// invalid UTF-8 included, where QProcess would encode them from text. The x keeps trailing line
// breaks, which a command substitution drops.
QString ShellScript(const QByteArrayList &args)
{
    QString script;
    for (const QByteArray &arg : args) {
        QString escaped;
        for (const char byte : arg)
            escaped += QString::asprintf("\\%03o", uchar(byte));
        // Each argument becomes printf octal escapes followed by x, and the x is then cut off with
        // ${a%x}. For the argument "a\n", printf writes a, a line break and x; the substitution
        // keeps the line break in front of the x, and removing the x leaves "a\n" appended to the
        // positional parameters.
        script += QStringLiteral("a=\"$(printf '%1x')\"; set -- \"$@\" \"${a%x}\"\n").arg(escaped);
    }
    // $0 is the third argument passed to sh -c, the CLI path; exec replaces the shell, so the exit
    // code and the resource limits belong to the CLI itself.
    return script + QStringLiteral("exec \"$0\" qr \"$@\"\n");
}

TRun RunQr(const QByteArrayList &args, const QByteArray &input = {}, const TLimits &limits = {})
{
    QProcess process;
    // The modifier runs in the child after fork and before the shell starts, so the limits apply
    // to the shell and are kept across its exec of the CLI.
    process.setChildProcessModifier([limits] {
        if (kAddressSpace != RLIM_INFINITY) {
            const rlimit addressSpace{kAddressSpace, kAddressSpace};
            setrlimit(RLIMIT_AS, &addressSpace);
        }
        if (limits.FileSize != RLIM_INFINITY) {
            const rlimit fileSize{limits.FileSize, limits.FileSize};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead of ending the process
        }
    });
    process.start("/bin/sh", {"-c", ShellScript(args), CliPath()});
    if (!process.waitForStarted())
        return {-1, {}, "the shell did not start: " + process.errorString()};
    process.write(input);
    // Closing the write channel gives the CLI end of file on standard input, also when the input
    // is empty; without it, a run reading standard input would wait for the full 60 seconds.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

TRun RunQr(const QStringList &args, const QByteArray &input = {}, const TLimits &limits = {})
{
    QByteArrayList bytes;
    // Text arguments go through the byte overload as UTF-8; the byte overload is the one to use
    // for arguments that are invalid UTF-8.
    for (const QString &arg : args)
        bytes += arg.toUtf8();
    return RunQr(bytes, input, limits);
}

// A device that takes no byte, like /dev/full. The superuser gets a copy of his own, so that a fault
// which puts a file in the device's place cannot harm the machine's; empty when none can be made.
QString FullDevice(const QTemporaryDir &dir)
{
    // Other users get the system device as it is; only the superuser makes a device node in the
    // temporary directory.
    if (geteuid() != 0)
        return QStringLiteral("/dev/full");
    const QString path = dir.filePath(QStringLiteral("full"));
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? path : QString();
}

// The module lines of --matrix output as a matrix; an empty one when a line has the wrong length.
TByteMatrix ParseModules(const QList<QByteArray> &lines)
{
    // Lines are taken as a square of as many lines as there are; any character other than '1' is
    // light.
    const int size = int(lines.size());
    TByteMatrix matrix(size, size);
    for (int y = 0; y < size; ++y) {
        if (lines[y].size() != size)
            return {};
        for (int x = 0; x < size; ++x)
            matrix.Set(x, y, lines[y][x] == '1');
    }
    return matrix;
}

} // namespace

// tarvix-cli qr as a user runs it: its output read back by zbar.
class QrCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printsAMatrixThatReadsBack_data();
    void printsAMatrixThatReadsBack();
    void writesAPngThatReadsBack();
    void reportsAFullDevice();
    void reportsAFullStandardOutput();
    void keepsTheOldFileWhenAWriteFails();
    void reportsErrorsInGerman_data();
    void reportsErrorsInGerman();
};

void QrCommandTest::printsAMatrixThatReadsBack_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("side");
    QTest::addColumn<QByteArray>("bytes");

    // The columns give the expected version and mode from the header line, the side as the number
    // of module lines (quiet zone included), and the exact bytes the reader must get.
    QTest::newRow("digits") << QStringList{"--matrix", "12345678"} << QByteArray() << 1 << "numeric" << 29
                            << QByteArray("12345678");
    QTest::newRow("matrix without asking")
        << QStringList{"HALLO WELT"} << QByteArray() << 1 << "alphanumeric" << 29 << QByteArray("HALLO WELT");
    QTest::newRow("argument taken as is")
        << QStringList{"Zeile\n"} << QByteArray() << 1 << "byte" << 29 << QByteArray("Zeile\n");
    // From standard input, one trailing line break (LF or CR LF) is dropped; an argument keeps its
    // line break.
    QTest::newRow("stdin, line break dropped") << QStringList{"--matrix"} << QByteArray("Hallo Welt\n") << 1
                                               << "byte" << 29 << QByteArray("Hallo Welt");
    QTest::newRow("stdin, CR LF dropped")
        << QStringList() << QByteArray("Zeile\r\n") << 1 << "byte" << 29 << QByteArray("Zeile");
    QTest::newRow("stdin, only one line break dropped")
        << QStringList() << QByteArray("Grüße\n\n") << 1 << "byte" << 29
        << QByteArray("Gr\xFC\xDF"
                      "e\n");
    // The euro sign makes the text UTF-8 with the mark in front, while the text with umlauts above
    // is read back as one byte per character.
    QTest::newRow("stdin, euro sign")
        << QStringList() << QByteArray("12 €") << 1 << "byte" << 29 << kUtf8Mark + "12 \xE2\x82\xAC";
    // A leading U+FEFF in the text is kept as a character, so the output holds the mark twice.
    QTest::newRow("stdin, leading U+FEFF kept")
        << QStringList() << kUtf8Mark + "abc" << 1 << "byte" << 29 << kUtf8Mark + kUtf8Mark + "abc";
    QTest::newRow("argument, leading U+FEFF kept")
        << QStringList{QChar(0xFEFF) + QStringLiteral("abc")} << QByteArray() << 1 << "byte" << 29
        << kUtf8Mark + kUtf8Mark + "abc";
    // Text starting with U+FEFF is not taken as an option, even when -h or --png follows it.
    QTest::newRow("argument, U+FEFF before -h is text")
        << QStringList{QChar(0xFEFF) + QStringLiteral("-h")} << QByteArray() << 1 << "byte" << 29
        << kUtf8Mark + kUtf8Mark + "-h";
    QTest::newRow("argument, U+FEFF before --png is text")
        << QStringList{"--matrix", QChar(0xFEFF) + QStringLiteral("--png")} << QByteArray() << 1 << "byte"
        << 29 << kUtf8Mark + kUtf8Mark + "--png";
    QTest::newRow("minus sign after --") << QStringList{"--matrix", "--", "-5"} << QByteArray() << 1
                                         << "alphanumeric" << 29 << QByteArray("-5");
    // Quiet zone 0 leaves the 21 modules of version 1 alone.
    QTest::newRow("quiet zone 0") << QStringList{"--quiet-zone", "0", "ABC"} << QByteArray() << 1
                                  << "alphanumeric" << 21 << QByteArray("ABC");
    // Forced numeric mode drops the letters: 12ab34 is encoded as 1234.
    QTest::newRow("forced numeric") << QStringList{"--encoding", "numeric", "12ab34"} << QByteArray() << 1
                                    << "numeric" << 29 << QByteArray("1234");
    // The 3000 digits left after the letters are dropped fit version 25, 117 modules plus 8 = 125.
    QTest::newRow("forced numeric, too long for the automatic choice")
        << QStringList{"--encoding", "numeric", QStringLiteral("1a").repeated(3000)} << QByteArray() << 25
        << "numeric" << 125 << QByteArray(3000, '1');
    QTest::newRow("utf8nobom writes the mark")
        << QStringList{"--encoding", "utf8nobom", "abc"} << QByteArray() << 1 << "byte" << 29
        << QByteArray("\xEF\xBB\xBF"
                      "abc");
    // 30 bytes exceed version 1 and take version 2, 25 modules plus 8 = 33.
    QTest::newRow("version 2") << QStringList{QString(30, QLatin1Char('x'))} << QByteArray() << 2 << "byte"
                               << 33 << QByteArray(30, 'x');
}

void QrCommandTest::printsAMatrixThatReadsBack()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, version);
    QFETCH(QString, mode);
    QFETCH(int, side);
    QFETCH(QByteArray, bytes);

    const TRun run = RunQr(args, input);

    QCOMPARE(run.Err, QString());
    QCOMPARE(run.Status, 0);
    QList<QByteArray> lines = run.Out.split('\n');
    // The output ends in a line break, so the last element of the split is empty.
    QCOMPARE(lines.takeLast(), QByteArray());
    // The first line is the header; the remaining lines are the module rows.
    const QRegularExpressionMatch header = QRegularExpression("^version (\\d+) mask [0-7] mode (\\w+)$")
                                               .match(QString::fromLatin1(lines.takeFirst()));
    QVERIFY(header.hasMatch());
    QCOMPARE(header.captured(1).toInt(), version);
    QCOMPARE(header.captured(2), mode);
    QCOMPARE(lines.size(), side);
    QCOMPARE(ReadQRCode(ParseModules(lines)), std::optional<QByteArray>(bytes));
}

void QrCommandTest::writesAPngThatReadsBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("brillenpass.png");

    const TRun run = RunQr({"--png", file, "--scale", "3", "Brillenpass"});

    QCOMPARE(run.Err, QString());
    QCOMPARE(run.Status, 0);
    QCOMPARE(run.Out, QByteArray());
    const QImage image(file);
    // Scale 3 gives three pixels per module: 29 * 3 = 87.
    QCOMPARE(image.size(), QSize(29 * 3, 29 * 3));
    QCOMPARE(ReadQRCode(image), std::optional<QByteArray>("Brillenpass"));
}

void QrCommandTest::reportsAFullDevice()
{
    QTemporaryDir dir;
    const QString device = FullDevice(dir);
    if (device.isEmpty())
        QSKIP("This machine lets no device be made.");

    const TRun run = RunQr({"--png", device, "Brillenpass"});

    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, QByteArray());
    QVERIFY2(run.Err.contains("kann nicht geschrieben werden: kein Speicherplatz mehr frei"),
             qPrintable(run.Err));
    // The device is still there and has not been replaced by a regular file.
    QVERIFY(QFileInfo(device).exists());
    QVERIFY(!QFileInfo(device).isFile());
}

// The matrix on a standard output that takes nothing: the command fails instead of reporting success.
void QrCommandTest::reportsAFullStandardOutput()
{
    QTemporaryDir dir;
    const QString device = FullDevice(dir);
    if (device.isEmpty())
        QSKIP("This machine lets no device be made.");
    QProcess process;
    process.setStandardOutputFile(device);
    // The CLI starts directly, without the shell and the limits, since only its standard output is
    // redirected.
    process.start(CliPath(), {"qr", "--matrix", "Brillenpass"});
    QVERIFY(process.waitForFinished(60000));

    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("Die Ausgabe kann nicht geschrieben werden: kein Speicherplatz mehr frei"),
             qPrintable(err));
}

// A write that fails part way, here beyond the file size the run may write, leaves the existing file
// as it was and nothing beside it.
void QrCommandTest::keepsTheOldFileWhenAWriteFails()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("brillenpass.png");
    TempHome::writeFile(file, "alter Inhalt");
    TLimits limits;
    // 100 bytes is less than the PNG needs, so the write stops part way; SIGXFSZ is ignored in the
    // child, so the write fails with an error instead of ending the process.
    limits.FileSize = 100;

    const TRun run = RunQr({"--png", file, "Brillenpass"}, {}, limits);

    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, QByteArray());
    QVERIFY2(run.Err.contains("kann nicht geschrieben werden"), qPrintable(run.Err));
    QCOMPARE(TempHome::readFile(file), QByteArray("alter Inhalt"));
    // Hidden files are listed too, so no partial file may remain beside the old one under any
    // name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"brillenpass.png"});
}

void QrCommandTest::reportsErrorsInGerman_data()
{
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QByteArrayList{"--bogus"} << QByteArray()
                                    << "Unbekannte Option: --bogus";
    // Without -- in front, a leading minus is taken as an option, unlike the same -5 after --
    // above.
    QTest::newRow("minus sign without --") << QByteArrayList{"-5"} << QByteArray() << "Unbekannte Option: -5";
    QTest::newRow("scale not a number")
        << QByteArrayList{"--scale", "x", "abc"} << QByteArray() << "Ungültige Zahl für --scale";
    QTest::newRow("scale 0") << QByteArrayList{"--scale", "0", "abc"} << QByteArray()
                             << "Ungültige Zahl für --scale";
    QTest::newRow("quiet zone 101") << QByteArrayList{"--quiet-zone", "101", "abc"} << QByteArray()
                                    << "Ungültige Zahl für --quiet-zone";
    QTest::newRow("unknown encoding")
        << QByteArrayList{"--encoding", "latin9", "abc"} << QByteArray() << "Unbekannte Kodierung";
    QTest::newRow("missing file name")
        << QByteArrayList{"--png"} << QByteArray() << "Für --png fehlt ein Wert";
    QTest::newRow("empty file name") << QByteArrayList{"--png", "", "abc"} << QByteArray()
                                     << "Der Dateiname für --png ist leer";
    // 200 digits take version 5 with 37 modules; with a quiet zone of 100 the side is 37 + 200 =
    // 237 modules, and at scale 100 the image is 23700 pixels square. The command must refuse this
    // before it writes to the file.
    QTest::newRow("image of gigabytes")
        << QByteArrayList{"--png", "/nonexistent/qr.png", "--scale", "100", "--quiet-zone",
                          "100",   QByteArray(200, '1')}
        << QByteArray() << "Das Bild wäre 23700 × 23700 Pixel groß";
    QTest::newRow("two texts") << QByteArrayList{"a", "b"} << QByteArray() << "nur ein Text";
    QTest::newRow("too long") << QByteArrayList{QByteArray(7090, '1')} << QByteArray() << "zu lang";
    // (1 << 28) + 8 bytes is 2^31 + 64 bits, more than an int holds; the command must still report
    // the text as too long.
    QTest::newRow("hundreds of megabytes, 2^31 bits and more")
        << QByteArrayList() << QByteArray((1 << 28) + 8, 'a') << "zu lang";
    // Empty standard input with no argument gives the text-is-empty message.
    QTest::newRow("empty stdin") << QByteArrayList() << QByteArray() << "Der Text ist leer";
    QTest::newRow("stdin not UTF-8") << QByteArrayList()
                                     << QByteArray("Gr\xFC\xDF"
                                                   "e")
                                     << "Die Standardeingabe ist kein gültiges UTF-8";
    QTest::newRow("stdin ends inside a character") << QByteArrayList() << QByteArray("Preis 12 \xE2\x82")
                                                   << "Die Standardeingabe ist kein gültiges UTF-8";
    QTest::newRow("argument not UTF-8") << QByteArrayList{"Gr\xFC\xDF"
                                                          "e"}
                                        << QByteArray() << "Der Text ist kein gültiges UTF-8";
    QTest::newRow("argument ends inside a character")
        << QByteArrayList{"Preis 12 \xE2\x82"} << QByteArray() << "Der Text ist kein gültiges UTF-8";
    // The bytes after a form a UTF-16 surrogate encoded as UTF-8, which is not valid UTF-8 even
    // when placed after --.
    QTest::newRow("argument with a lone surrogate after --")
        << QByteArrayList{"--", "a\xED\xA0\x80"} << QByteArray() << "Der Text ist kein gültiges UTF-8";
}

void QrCommandTest::reportsErrorsInGerman()
{
    QFETCH(QByteArrayList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    const TRun run = RunQr(args, input);

    QCOMPARE(run.Status, 1);
    QCOMPARE(run.Out, QByteArray());
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
}

TARVIX_TEST_MAIN(QrCommandTest)
#include "tst_qrcommand.moc"
