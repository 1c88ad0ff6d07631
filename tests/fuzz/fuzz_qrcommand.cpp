// tarvix-cli qr's argument handling on any command line (arguments split at zero bytes): no crash,
// the help only when asked for by an argument that is exactly -h or --help, an argument that starts
// with a byte order mark never an option, and every matrix printed a symbol that zbar reads.
#include "FuzzSupport.h"
#include "cli/Arguments.h"
#include "cli/QrCommand.h"
#include "qr/ZbarReader.h"

#include <QRegularExpression>
#include <cstdio>

namespace {

bool AsksForHelp(const QList<QByteArray> &argBytes)
{
    for (const QByteArray &arg : argBytes) {
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "--help")
            return true;
    }
    return false;
}

// The module lines of the matrix output; an empty matrix when they are not square.
TByteMatrix Modules(const QStringList &lines)
{
    const int side = int(lines.size());
    TByteMatrix modules(side, side);
    for (int y = 0; y < side; ++y) {
        if (lines[y].size() != side)
            return {};
        for (int x = 0; x < side; ++x)
            modules.Set(x, y, lines[y][x] == u'1');
    }
    return modules;
}

void CheckMatrix(const QString &out)
{
    QStringList lines = out.split(u'\n');
    FUZZ_CHECK(lines.takeLast().isEmpty());
    const QString header = lines.takeFirst();
    FUZZ_CHECK(QRegularExpression("^version ([1-9]|[1-3][0-9]|40) mask [0-7] mode "
                                  "(numeric|alphanumeric|byte)$")
                   .match(header)
                   .hasMatch());
    const TByteMatrix modules = Modules(lines);
    FUZZ_CHECK(modules.Width() > 0);
    FUZZ_CHECK(ReadQRCode(modules).has_value());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Without a text argument the command reads its standard input, which here holds nothing.
    if (!std::freopen("/dev/null", "r", stdin))
        FuzzFailure("standard input from /dev/null", __FILE__, __LINE__);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzInput(data, size);
    const QList<QByteArray> argBytes = bytes.isEmpty() ? QList<QByteArray>() : bytes.split('\0');
    // Never a file at a name the input chose, nor a symbol of gigapixels.
    if (argBytes.contains("--png") || argBytes.size() > 8)
        return 0;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CommandContext context{DecodeArguments(argBytes), outStream, errStream, argBytes};
    const int status = RunQrCommand(context);
    outStream.flush();
    errStream.flush();

    FUZZ_CHECK(status == 0 || status == 1);
    FUZZ_CHECK((status == 0) == err.isEmpty());
    const bool help = out.startsWith(QStringLiteral("Aufruf: tarvix-cli qr"));
    FUZZ_CHECK(!help || AsksForHelp(argBytes));
    if (status == 0 && !help)
        CheckMatrix(out);
    FUZZ_CHECK(!err.contains(QStringLiteral("Unbekannte Option: ") + QChar(0xFEFF)));
    return 0;
}
