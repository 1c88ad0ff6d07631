#include "OffscreenPlatform.h"

#include <QByteArray>
#include <QtGlobal>

void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
