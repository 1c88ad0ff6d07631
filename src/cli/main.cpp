// tarvix-cli: the system's operations without windows, over the same library as the program.
#include "Arguments.h"
#include "Command.h"
#include "DbCheckCommand.h"
#include "FindCustomerCommand.h"
#include "InitDbCommand.h"
#include "NextNumbersCommand.h"
#include "PassportCommand.h"
#include "PathsCommand.h"
#include "PrintCommand.h"
#include "QrCommand.h"
#include "platform/FileErrorText.h"
#include "platform/OffscreenPlatform.h"
#include "platform/RegionalSettings.h"
#include "platform/Utf8Codeset.h"

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct CommandEntry {
    const char *name;
    CommandFunction run;
    const char *help;
    bool laysOutPages = false; // measures fonts and writes PDF, which needs the toolkit's GUI side
};

const CommandEntry kCommands[] = {
    {"paths", RunPathsCommand, "Ordner, Dateien und Einstellungen ausgeben"},
    {"init-db", RunInitDbCommand, "Datenbank anlegen (--demo: mit Beispieldaten)"},
    {"db-check", RunDbCheckCommand, "Datenbankverbindung wie beim Programmstart prüfen"},
    {"find-customer", RunFindCustomerCommand, "Kunden suchen wie die Kunden-Suche"},
    {"qr", RunQrCommand, "Text als QR-Code ausgeben (Matrix oder PNG-Datei)"},
    {"next-numbers", RunNextNumbersCommand, "nächste Kunden- und Auftragsnummer ausgeben"},
    {"passport", RunPassportCommand, "Brillenpass-Text eines Auftrags ausgeben (--png: auch als QR-Code)"},
    {"print", RunPrintCommand, "Auftragsblatt eines Auftrags als PDF-Datei schreiben", true},
};

void printUsage(QTextStream &out)
{
    out << "Aufruf: tarvix-cli BEFEHL [ARGUMENTE]\n\nBefehle:\n";
    for (const CommandEntry &command : kCommands)
        out << "  " << QString::fromLatin1(command.name).leftJustified(15) << command.help << '\n';
    out << "  " << QStringLiteral("--version").leftJustified(15) << "Version ausgeben\n";
}

// A failed write of the output (a full disk, a closed pipe) fails the command, whatever it answered.
int finishOutput(QTextStream &out, QTextStream &err, int status)
{
    errno = 0;
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    err << "Die Ausgabe kann nicht geschrieben werden: " << FileErrorText::fromErrno(errno ? errno : EIO)
        << '\n';
    return 1;
}

const CommandEntry *findCommand(const QString &name)
{
    for (const CommandEntry &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

// A command that lays out pages gets the GUI side on the offscreen platform, with none of the
// arguments, so that the toolkit takes none of them (-display, -reverse, ...) for options of its own.
// Every other command runs on the core alone.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char **argv, const CommandEntry *command)
{
    if (!command || !command->laysOutPages)
        return std::make_unique<QCoreApplication>(argc, argv);
    static int toolkitArgc = 1;
    UseOffscreenPlatform();
    return std::make_unique<QGuiApplication>(toolkitArgc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    QList<QByteArray> argBytes;
    for (int i = 1; i < argc; ++i)
        argBytes += QByteArray(argv[i]);
    QStringList args = DecodeArguments(argBytes);
    const CommandEntry *command = args.isEmpty() ? nullptr : findCommand(args.first());
    const std::unique_ptr<QCoreApplication> app = createApplication(argc, argv, command);
    UseUtf8Codeset();
    UseRegionalSettings();
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (args.isEmpty() || args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QStringLiteral("--version")) {
        out << "tarvix-cli " << TARVIX_VERSION << '\n';
        return 0;
    }
    const QString name = args.takeFirst();
    if (command) {
        CommandContext context{args, out, err, argBytes.mid(1)};
        return finishOutput(out, err, command->run(context));
    }
    err << "Unbekannter Befehl: " << name << '\n';
    printUsage(err);
    return 2;
}
