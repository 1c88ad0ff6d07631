#include "Application.h"

#include "AppError.h"
#include "MessageBox.h"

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
        ShowException(error);
    }
    return false;
}

void Application::ShowException(const std::exception &error)
{
    const auto *appError = dynamic_cast<const AppError *>(&error);
    const QString text = appError ? appError->text() : QString::fromLocal8Bit(error.what());
    MessageBox::exec({MessageBox::Icon::Error, MessageBox::Buttons::Ok, text, std::nullopt});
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
