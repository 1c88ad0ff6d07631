#include "Guard.h"

#include "platform/AppError.h"
#include "platform/MessageBox.h"

#include <QSet>
#include <QString>

bool RunGuarded(const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ShowError(error);
    } catch (...) {
        ShowError(AppError(QStringLiteral("Unbekannter Fehler")));
    }
    return false;
}

bool RunGuardedOnce(const std::function<void()> &handler) noexcept
{
    // The text names the file and why it cannot be read.
    static QSet<QString> reported;
    try {
        handler();
        return true;
    } catch (const FileError &error) {
        if (!reported.contains(error.text())) {
            reported.insert(error.text());
            ShowError(error);
        }
    } catch (...) {
        // Any other error is shown as always: the guard takes it over, rethrown.
        return RunGuarded([] { throw; });
    }
    return false;
}

void ShowError(const std::exception &error) noexcept
{
    try {
        const auto *appError = dynamic_cast<const AppError *>(&error);
        const QString text = appError ? appError->text() : QString::fromLocal8Bit(error.what());
        MessageBox::exec({MessageBox::Icon::Error, MessageBox::Buttons::Ok, text, std::nullopt});
    } catch (...) {
        // Nothing is left to tell the user with; the handler has ended all the same.
    }
}
