// tarvix-cli: the system's operations without windows, over the same library as the program.
#include "Command.h"
#include "DbCheckCommand.h"
#include "FindCustomerCommand.h"
#include "InitDbCommand.h"
#include "NextNumbersCommand.h"
#include "PassportCommand.h"
#include "PathsCommand.h"
#include "QrCommand.h"
#include "platform/FileErrorText.h"
#include "platform/RegionalSettings.h"
#include "platform/Utf8Codeset.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

namespace {

struct CommandEntry {
    const char *name;
    CommandFunction run;
    const char *help;
};

const CommandEntry kCommands[] = {
    {"paths", RunPathsCommand, "Ordner, Dateien und Einstellungen ausgeben"},
    {"init-db", RunInitDbCommand, "Datenbank anlegen (--demo: mit Beispieldaten)"},
    {"db-check", RunDbCheckCommand, "Datenbankverbindung wie beim Programmstart prüfen"},
    {"find-customer", RunFindCustomerCommand, "Kunden suchen wie die Kunden-Suche"},
    {"qr", RunQrCommand, "Text als QR-Code ausgeben (Matrix oder PNG-Datei)"},
    {"next-numbers", RunNextNumbersCommand, "nächste Kunden- und Auftragsnummer ausgeben"},
    {"passport", RunPassportCommand, "Brillenpass-Text eines Auftrags ausgeben (--png: auch als QR-Code)"},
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UseUtf8Codeset();
    UseRegionalSettings();
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QStringLiteral("--help") || args.first() == QStringLiteral("-h")) {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QStringLiteral("--version")) {
        out << "tarvix-cli " << TARVIX_VERSION << '\n';
        return 0;
    }
    const QString name = args.takeFirst();
    for (const CommandEntry &command : kCommands) {
        if (name == QLatin1String(command.name)) {
            QList<QByteArray> argBytes;
            for (int i = 2; i < argc; ++i)
                argBytes += QByteArray(argv[i]);
            CommandContext context{args, out, err, argBytes};
            return finishOutput(out, err, command.run(context));
        }
    }
    err << "Unbekannter Befehl: " << name << '\n';
    printUsage(err);
    return 2;
}
