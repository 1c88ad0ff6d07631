/*
 * Gives each test a temporary home and a restricted file identity. TempHome records the HOME and
 * XDG variables, points them into its own temporary folder and resets the environment and mandant
 * singletons. Its destructor restores the variables and resets the singletons again.
 * OrdinaryUserAccess, when the process runs as root, switches the file-system user and group to
 * kNobody and switches back to 0 afterwards. Helpers set the German locale and collect trimmed
 * message-box texts.
 */
#include "TestSupport.h"

#include "platform/MessageBox.h"

#include "config/AppEnvironment.h"
#include "config/Mandant.h"
#include "platform/Utf8Codeset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
const char *const kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
                                  "XDG_RUNTIME_DIR"};
} // namespace

TempHome::TempHome()
{
    for (const char *name : kVariables)
        m_saved.append({name, qgetenv(name)});
    const QString root = m_dir.path();
    QDir(root).mkpath(QStringLiteral("home"));
    QDir(root).mkpath(QStringLiteral("runtime"));
    // The runtime folder is kept owner-only because XDG requires a private runtime directory, and
    // Qt warns about one with wider rights.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/home/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/home/.local/share")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/etc/xdg")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    // The resets come after the variables change, so the singletons rebuild their paths from the
    // temporary folders.
    ResetAppEnvironment();
    ResetMandant();
}

TempHome::~TempHome()
{
    for (const auto &[name, value] : m_saved) {
        // A null value means the variable was unset before, so it is removed. A variable that was
        // set but empty is restored as empty.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    ResetAppEnvironment();
    ResetMandant();
}

QString TempHome::userFolder() const
{
    return path() + QStringLiteral("/home/.config/TARVIX/");
}

QString TempHome::seedFolder() const
{
    return path() + QStringLiteral("/etc/xdg/TARVIX/");
}

QString TempHome::dataRoot() const
{
    return path() + QStringLiteral("/home/Documents/TARVIX/");
}

void TempHome::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure QVERIFY2 records the error and returns from this helper, but the calling test
    // carries on.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray TempHome::readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an unreadable file both read as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

OrdinaryUserAccess::OrdinaryUserAccess()
{
    if (geteuid() != 0)
        return;
    // The file system identity is per thread and changes nothing else of the process.
    setfsgid(kNobody);
    setfsuid(kNobody);
    // setfsuid() answers with the identity in force before the call, so a second call tells.
    m_switched = true;
    // Here 144 receives the identity set at 141. Any other value means the switch did not take
    // effect.
    if (uid_t(setfsuid(kNobody)) != kNobody)
        qWarning("Dateizugriff als gewöhnlicher Benutzer nicht möglich");
}

OrdinaryUserAccess::~OrdinaryUserAccess()
{
    if (!m_switched)
        return;
    setfsuid(0);
    setfsgid(0);
}

void InitTestLocale()
{
    UseUtf8Codeset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QStringList ShownTexts(const MessageBox::Recorder &boxes)
{
    QStringList texts;
    for (const MessageBox::Request &box : boxes.shown)
        texts.append(box.text.trimmed());
    return texts;
}
