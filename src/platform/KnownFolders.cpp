#include "KnownFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The folder named by HOME, or an empty text without one: Qt would then answer the file system's
// root, and every folder inside the home folder would land there.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? withoutTrailingSlash(home) : QString();
}

// The XDG rule: a variable that is unset, empty or not an absolute path is ignored.
QString xdgFolder(const char *variable, const QString &fallbackInHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(value))
        return withoutTrailingSlash(value);
    const QString home = homeFolder();
    return home.isEmpty() ? QString() : QDir(home).filePath(fallbackInHome);
}

QString firstConfigDir()
{
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString &dir : dirs) {
        if (QDir::isAbsolutePath(dir))
            return withoutTrailingSlash(dir);
    }
    return QStringLiteral("/etc/xdg");
}

QString documentsFolder()
{
    const QString home = homeFolder();
    if (home.isEmpty())
        return {};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return withoutTrailingSlash(documents);
    return QDir(home).filePath(QStringLiteral("Documents"));
}

} // namespace

namespace KnownFolders {

QString path(int folderId)
{
    switch (folderId) {
    case kRoamingAppData:
        return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    case kLocalAppData:
        return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    case kCommonAppData:
        return firstConfigDir();
    case kCommonDocuments:
        return documentsFolder();
    default:
        return {};
    }
}

QString executableFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath();
}

} // namespace KnownFolders
