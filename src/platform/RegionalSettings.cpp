#include "RegionalSettings.h"

#include <QLocale>

namespace {

// The locale the environment gives a category, by the POSIX precedence that QLocale::system() follows.
QString categoryLocale(const char *category)
{
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// "C", "POSIX" and their variants such as "C.UTF-8" are no regional settings, only their absence.
bool namesNoLocale(const QString &locale)
{
    const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

} // namespace

void UseRegionalSettings()
{
    if (namesNoLocale(categoryLocale("LC_NUMERIC")) && namesNoLocale(categoryLocale("LC_TIME")))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else
        QLocale::setDefault(QLocale::system());
}
