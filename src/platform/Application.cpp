#include "Application.h"

#include "platform/AppError.h"
#include "platform/Guard.h"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    InitLocaleAndFonts();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowError(error);
    }
    return false;
}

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

void Application::InitLocaleAndFonts()
{
    // Numbers and dates follow the workstation, each category by its own setting. A system that
    // names no regional settings at all gets the shop's German ones rather than the C locale's.
    if (namesNoLocale(categoryLocale("LC_NUMERIC")) && namesNoLocale(categoryLocale("LC_TIME")))
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    else
        QLocale::setDefault(QLocale::system());
    // Tahoma and Arial are Windows fonts; Liberation Sans has Arial's metrics and stands in for both.
    for (const char *family : {"Tahoma", "Arial", "Segoe UI"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QFont::insertSubstitutions(QString::fromLatin1(family),
                                       {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}
