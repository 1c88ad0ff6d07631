/*
 * Builds every folder and file path of the program from the platform's known folders, a product
 * folder under each, and the user data path and database server settings kept on the environment
 * object. Folder results end with the delimiter, so callers append file names directly.
 * CheckAppPath creates the data folders and copies missing INI and list files from the common seed
 * folder into the user's roaming folder, with the company files going into the folder of company
 * 1. One instance per process is reached through AppEnvironment and discarded by
 * ResetAppEnvironment.
 */
#include "AppEnvironment.h"

#include "platform/KnownFolders.h"
#include "platform/TextFile.h"
#include "platform/ProcessSingleton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kDelimiter = QStringLiteral("/");
const QString kProductFolder = QStringLiteral("TARVIX");

QString withDelimiter(const QString &folder)
{
    // Adds the delimiter at most once: "C:/Data" becomes "C:/Data/", "C:/Data/" stays as it is,
    // and an empty folder stays empty.
    return folder.isEmpty() || folder.endsWith(kDelimiter) ? folder : folder + kDelimiter;
}

// A known folder that cannot be reported leaves the product folder relative to the working folder.
QString productFolderIn(int folderId)
{
    return withDelimiter(TAppEnvironment::GetSpecialFolderPath(folderId)) + kProductFolder + kDelimiter;
}

// True when creating the folder would create one directly in the file system's root, as a relative
// path does in a program started there.
bool createsAtRoot(const QString &path)
{
    // Resolves a relative path against the working folder, then walks up to the first ancestor
    // that exists; e.g. working folder "/" and path "TARVIX/" give "/TARVIX", whose parent "/"
    // exists and is the root, so the result is true.
    QString missing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (;;) {
        const QString parent = QFileInfo(missing).path();
        // The path of the root is the root itself, so reaching it without finding an existing
        // ancestor ends the walk.
        if (parent == missing)
            return false;
        if (QFileInfo::exists(parent))
            return parent == QDir::rootPath();
        missing = parent;
    }
}

void ensureFolder(const QString &path)
{
    // An existing folder is left alone, and a path whose first missing part would sit in the root
    // is not created. A failing mkpath is ignored.
    if (!QDir(path).exists() && !createsAtRoot(path))
        QDir().mkpath(path);
}

void seedFile(const QString &seedFolder, const QString &userFolder, const QString &relativePath)
{
    const QString target = userFolder + relativePath;
    const QString source = seedFolder + relativePath;
    // An existing user file is never overwritten. A missing seed or a failed copy leaves the
    // target as it was.
    if (QFileInfo::exists(target) || !QFileInfo::exists(source) || !QFile::copy(source, target))
        return;
    // The copy takes the mode of the seed, which is often write-protected; the user's file must
    // take the user's saves.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString TAppEnvironment::GetSpecialFolderPath(int aFolderID)
{
    return KnownFolders::path(aFolderID);
}

QString TAppEnvironment::AppPath() const
{
    return withDelimiter(KnownFolders::executableFolder());
}

QString TAppEnvironment::AppDataPath() const
{
    return productFolderIn(KnownFolders::kRoamingAppData);
}

QString TAppEnvironment::CommonAppDataPath() const
{
    return productFolderIn(KnownFolders::kCommonAppData);
}

QString TAppEnvironment::LocalAppDataPath() const
{
    return productFolderIn(KnownFolders::kLocalAppData);
}

QString TAppEnvironment::CommonDocumentsPath() const
{
    // A set user data path replaces the common documents product folder here. It also holds the
    // database directly, without a company subfolder.
    return UserDataPath.isEmpty() ? productFolderIn(KnownFolders::kCommonDocuments) : UserDataPath;
}

QString TAppEnvironment::Get_MandantDirname(uint8_t mandantnr) const
{
    // Company 3 gives "M3/".
    return QStringLiteral("M") + QString::number(mandantnr) + kDelimiter;
}

QString TAppEnvironment::Get_Datenbankpfad(uint8_t mandantnr) const
{
    if (!UserDataPath.isEmpty())
        return UserDataPath;
    // With no user data path, the database lies in the company's own subfolder, e.g.
    // ".../TARVIX/M2/" for company 2.
    return productFolderIn(KnownFolders::kCommonDocuments) + Get_MandantDirname(mandantnr);
}

QString TAppEnvironment::Get_DabaZugriffStr(uint8_t mandantnr) const
{
    const QString file = Get_Datenbankpfad(mandantnr) + Get_Datenbankname();
    // The raw port field is checked, not Get_DabaServerPort, so a server name without a stored
    // port gives the bare file path; name "srv", port "3050" and file "D:/x/MELVORIS3.FDB" give
    // "srv/3050:D:/x/MELVORIS3.FDB".
    if (!DabaServerName.isEmpty() && !DabaServerPort.isEmpty())
        return DabaServerName + u'/' + DabaServerPort + u':' + file;
    return file;
}

void TAppEnvironment::Set_UserDataPath(const QString &aPath)
{
    // The delimiter is added so a file name can follow directly. An empty path stays empty, which
    // restores the common documents default.
    UserDataPath = withDelimiter(aPath);
}

QString TAppEnvironment::Get_DabaServerPort() const
{
    // Only reading falls back to the default; the stored field stays empty.
    return DabaServerPort.isEmpty() ? QStringLiteral("35353") : DabaServerPort;
}

void TAppEnvironment::CheckAppPath() const
{
    const QString userFolder = AppDataPath();
    const QString seedFolder = CommonAppDataPath();
    const QString companyFolder = Get_MandantDirname(1);
    // The folders are created before any seeding, so that the copies have a target. Only company
    // folder M1 is created and seeded.
    ensureFolder(CommonDocumentsPath());
    ensureFolder(userFolder);
    ensureFolder(userFolder + companyFolder);
    // The record of text encodings is kept in the local, not the roaming, product folder.
    TextFile::setEncodingRecord(LocalAppDataPath() + QStringLiteral("TEXTKODIERUNGEN.LST"));
    // Without a seed folder, the user folders stay as created and nothing is copied.
    if (!QDir(seedFolder).exists())
        return;
    // The two main INI files lie directly in the user folder; the list files below go into the
    // company folder.
    for (const QString &name : {Get_MainINIDateiname(), Get_MandantINIDateiname()})
        seedFile(seedFolder, userFolder, name);
    for (const QString &name :
         {Get_ArtikelINIDateiname(), Get_AuftragINIDateiname(), Get_EinstellungINIDateiname(),
          Get_KundenINIDateiname(), Get_WarengruppeDateiname(), Get_FHerstellerDateiname(),
          Get_GHerstellerDateiname(), Get_BrillenartDateiname(), Get_BearbeiterDateiname()})
        seedFile(seedFolder, userFolder, companyFolder + name);
}

TAppEnvironment &AppEnvironment()
{
    return ProcessSingleton<TAppEnvironment>::get();
}

void ResetAppEnvironment()
{
    ProcessSingleton<TAppEnvironment>::reset();
}
