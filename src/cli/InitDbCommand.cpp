/*
 * Creates a company database, optionally fills it with demo or synthetic rows, and returns 2 for
 * usage errors, 1 with the error text for an AppError and 0 on success. parse walks the arguments
 * through parseOption, which moves the shared index past any values it consumes. databasePath
 * prefers --path, otherwise it builds the path from the company folder. fill runs the chosen
 * filler and deletes the new file if filling raises AppError.
 */
#include "InitDbCommand.h"

#include "app/Startup.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "data/DabaInstaller.h"
#include "data/DemoData.h"
#include "data/SyntheticData.h"
#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

const char *const kUsage = "Aufruf: tarvix-cli init-db [--company N] [--path DATEI] "
                           "[--demo | --synthetic KUNDEN AUFTRAEGE]\n";

const int kMaxRows = 10000000;

struct TInitDbOptions {
    std::optional<int> company;
    QString path;
    bool demo = false;
    // Set, even to 0, means --synthetic was given: --synthetic 0 0 still runs the synthetic filler
    // and is still refused together with --demo.
    std::optional<int> kunden;
    int auftraege = 0;
};

// A whole number from min to max, else nothing.
std::optional<int> numberArg(const QStringList &args, qsizetype index, int min, int max)
{
    bool ok = false;
    // A missing argument (index past the end) leaves ok false, so the option is rejected.
    const int value = index < args.size() ? args[index].toInt(&ok) : 0;
    return ok && value >= min && value <= max ? std::optional<int>(value) : std::nullopt;
}

// One option and its values, starting at args[i]; false for anything unknown or malformed.
bool parseOption(const QStringList &args, qsizetype &i, TInitDbOptions &options)
{
    const QString &arg = args[i];
    if (arg == QLatin1String("--demo")) {
        options.demo = true;
        return true;
    }
    if (arg == QLatin1String("--company")) {
        // ++i moves the caller's index onto the value; the loop in parse then steps past it.
        options.company = numberArg(args, ++i, 0, 255);
        return options.company.has_value();
    }
    if (arg == QLatin1String("--path")) {
        options.path = ++i < args.size() ? args[i] : QString();
        return !options.path.isEmpty();
    }
    if (arg == QLatin1String("--synthetic")) {
        // Both counts are read even when the first is invalid, moving i by two; if either is
        // invalid or absent the option is rejected, so --synthetic 5 with no orders count fails.
        options.kunden = numberArg(args, ++i, 0, kMaxRows);
        const std::optional<int> auftraege = numberArg(args, ++i, 0, kMaxRows);
        options.auftraege = auftraege.value_or(0);
        return options.kunden && auftraege;
    }
    return false;
}

std::optional<TInitDbOptions> parse(const QStringList &args)
{
    TInitDbOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!parseOption(args, i, options))
            return std::nullopt;
    }
    if (options.demo && options.kunden)
        return std::nullopt;
    return options;
}

QString databasePath(const TInitDbOptions &options)
{
    // PrepareFolders runs even with --path, and supplies the company when --company is not given.
    uint8_t mandant = TStartup::PrepareFolders();
    if (options.company)
        mandant = uint8_t(*options.company);
    // --path wins over --company; a relative path is made absolute against the working directory.
    if (!options.path.isEmpty())
        return QFileInfo(options.path).absoluteFilePath();
    const TAppEnvironment &env = AppEnvironment();
    return env.Get_Datenbankpfad(mandant) + env.Get_Datenbankname();
}

void fillDemo(const QString &path, QTextStream &out)
{
    TDaba daba;
    daba.Connect(path);
    TDemoData::Fill(daba);
    // The number range file goes into the database's own folder, passed as a folder path ending in
    // a slash.
    TDabaInstaller::WriteNummernkreis(daba.daba_connect, QFileInfo(path).absolutePath() + QLatin1Char('/'));
    out << "Beispieldaten eingetragen: " << daba.kunden_query.RecordCount() << " Kunden.\n";
}

void fillSynthetic(const QString &path, int kunden, int auftraege, QTextStream &out)
{
    TConnection connection;
    TDaba::ConfigureConnection(connection);
    connection.SetDatabaseName(path);
    connection.Connect();
    TSyntheticData::Fill(connection, kunden, auftraege);
    TDabaInstaller::WriteNummernkreis(connection, QFileInfo(path).absolutePath() + QLatin1Char('/'));
    out << "Erzeugt: " << kunden << " Kunden, " << auftraege << " Auftraege.\n";
}

// A database whose filling failed is removed again, so that the next attempt starts afresh.
void fill(const TInitDbOptions &options, const QString &path, QTextStream &out)
{
    try {
        if (options.demo)
            fillDemo(path, out);
        if (options.kunden)
            fillSynthetic(path, *options.kunden, options.auftraege, out);
    } catch (const AppError &) {
        // Only AppError triggers the removal; the error then goes on to RunInitDbCommand, which
        // prints it.
        QFile::remove(path);
        throw;
    }
    out << "Datenbank angelegt: " << path << '\n';
}

} // namespace

int RunInitDbCommand(CommandContext &context)
{
    const std::optional<TInitDbOptions> options = parse(context.args);
    if (!options) {
        context.err << kUsage;
        return 2;
    }
    try {
        const QString path = databasePath(*options);
        // An AppError from CreateDatabase itself is raised before fill, so fill does not remove
        // that file.
        TDabaInstaller::CreateDatabase(path);
        fill(*options, path, context.out);
    } catch (const AppError &error) {
        context.err << error.text() << '\n';
        return 1;
    }
    return 0;
}
