#include "Application.h"

#include "platform/AppError.h"
#include "platform/DesignFonts.h"
#include "platform/Guard.h"
#include "platform/RegionalSettings.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    InitLocaleAndFonts();
    UseGermanQtDialogs();
}

// The toolkit's own dialogs (printing, page set-up, colour and file choice) speak German like the
// rest of the program. Without the translation files they stay English; nothing else depends on it.
void Application::UseGermanQtDialogs()
{
    auto *translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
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
    UseRegionalSettings();
    RegisterDesignFonts();
    // Where no Tahoma could be registered, and for Arial, Liberation Sans (Arial's metrics) stands in.
    for (const char *family : {"Tahoma", "Arial", "Segoe UI"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            QFont::insertSubstitutions(QString::fromLatin1(family),
                                       {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}
