/*
 * Creates a new database file from the schema script built into the program and writes the counter
 * file. A file that already exists is never touched, and a database whose tables fail to be
 * created is removed again. The counter file takes the next customer and order numbers from the
 * highest numbers stored.
 */
#include "DabaInstaller.h"

#include "Daba.h"
#include "config/AppEnvironment.h"
#include "config/ININummernkreisObject.h"
#include "platform/AppError.h"
#include "platform/dataset/Connection.h"
#include "platform/dataset/FirebirdClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QVariant noParams(const QString &)
{
    return {};
}

} // namespace

QStringList TDabaInstaller::SchemaStatements()
{
    QFile file(QStringLiteral(":/sql/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Das Datenbankschema ist nicht im Programm enthalten."));
    QString script = QString::fromUtf8(file.readAll());
    // Comments are stripped before splitting on ';' so that text inside a comment does not produce
    // a statement; blank pieces are then dropped.
    script.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    QStringList statements;
    for (const QString &statement : script.split(QLatin1Char(';'))) {
        if (!statement.trimmed().isEmpty())
            statements.append(statement.trimmed());
    }
    return statements;
}

void TDabaInstaller::CreateDatabase(const QString &path)
{
    if (QFileInfo::exists(path))
        throw FileError(
            QStringLiteral("Die Datenbank %1 existiert bereits; sie bleibt unverändert.").arg(path));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder));
    const TAppEnvironment &env = AppEnvironment();
    if (!TFirebirdClient::Load(env.AppPath(), env.Get_Datenbanktreibername()))
        throw DatabaseError(QStringLiteral("Fehler:  Datenbanktreiber nicht gefunden!"));
    TFirebirdClient::CreateDatabase(path, TDaba::Benutzer(), TDaba::Passwort());
    // Only AppError failures remove the new file; the error is rethrown afterwards, so the caller
    // still sees why it failed.
    try {
        CreateTables(path);
    } catch (const AppError &) {
        QFile::remove(path);
        throw;
    }
}

// A half-made database is no database: the caller removes the file when this fails.
void TDabaInstaller::CreateTables(const QString &path)
{
    TConnection connection;
    TDaba::ConfigureConnection(connection);
    connection.SetDatabaseName(path);
    connection.Connect();
    for (const QString &statement : SchemaStatements())
        connection.Execute(statement, noParams);
    // All statements are committed together, once, after the last one has run.
    connection.Commit();
    connection.Disconnect();
}

void TDabaInstaller::WriteNummernkreis(TConnection &connection, const QString &folder)
{
    // COALESCE turns an empty table into 0, so a fresh database starts both counters at 1.
    // RDB$DATABASE supplies the single row.
    QSqlQuery query =
        connection.Select(QStringLiteral("SELECT (SELECT COALESCE(MAX(KNR), 0) FROM KUNDENTAB), "
                                         "(SELECT COALESCE(MAX(ANR), 0) FROM AUFTRAGTAB) FROM RDB$DATABASE"),
                          noParams);
    query.next();
    TININummernkreisObject nummernkreis(folder + TAppEnvironment::Get_NummernkreisINIDateiname());
    // For example, a highest KNR of 57 gives the next customer the number 58.
    nummernkreis.NummernkreisData.Kundennummer = query.value(0).toInt() + 1;
    nummernkreis.NummernkreisData.Auftragsnummer = query.value(1).toInt() + 1;
    nummernkreis.Write_Settings();
}
