#include "OffscreenPlatform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <unistd.h>

void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (a cron job, a support person's ssh login) the toolkit warns on every start
    // that it has no runtime folder; the command's output would carry that line. The folder it
    // falls back to is made here instead, private to the user as the toolkit wants it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
        if (QDir().mkpath(folder) &&
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}
