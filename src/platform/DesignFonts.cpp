#include "DesignFonts.h"

#include <QFile>
#include <QFontDatabase>

bool RegisterDesignFonts(const QString &folder)
{
    const auto add = [&folder](const char *file) {
        const QString path = folder + u'/' + QLatin1String(file);
        return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
    };
    const bool regular = add("tahoma.ttf");
    add("tahomabd.ttf"); // the bold face: without it bold titles are drawn in an emboldened regular
    return regular;
}
