#pragma once

#include <QString>
#include <QStringList>

class TConnection;

// Puts a new database in place, as the set-up on a fresh machine does: the file with every table
// of the schema. It never touches a file that exists.
class TDabaInstaller {
public:
    // The statements of the schema, in order.
    static QStringList SchemaStatements();
    // Creates the file and its folder; an existing file raises FileError and stays as it is.
    static void CreateDatabase(const QString &path);
    // Writes the number range file into the folder, pointing past every customer and order number.
    static void WriteNummernkreis(TConnection &connection, const QString &folder);

private:
    static void CreateTables(const QString &path);
};
