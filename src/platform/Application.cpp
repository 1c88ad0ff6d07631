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

void Application::InitLocaleAndFonts()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Tahoma and Arial are Windows fonts; Liberation Sans has Arial's metrics and stands in for both.
    for (const char *family : {"Tahoma", "Arial", "Segoe UI"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QFont::insertSubstitutions(QString::fromLatin1(family),
                                       {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}
