// tarvix: the program with its windows.
#include "app/AppObjects.h"
#include "app/DialogBase.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/SignalShutdown.h"
#include "platform/Application.h"
#include "platform/ScreenGrab.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "platform/Utf8Codeset.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

// The picture files asked for: "--screenshot FILE" the main window; "--screenshots FOLDER" every
// window open then (the main window and the dialogs reopened at the start), named after its form:
// FRM_Main.png, Dlg_Kundenliste.png and so on.
QList<std::pair<QWidget *, QString>> screenshotFiles(const QStringList &args)
{
    QList<std::pair<QWidget *, QString>> files;
    TFRM_Main *main = Forms().FRM_Main;
    const qsizetype file = args.indexOf(QStringLiteral("--screenshot"));
    if (file > 0 && file + 1 < args.size())
        files.append({main, args.at(file + 1)});
    const qsizetype folder = args.indexOf(QStringLiteral("--screenshots"));
    if (folder > 0 && folder + 1 < args.size()) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && (window == main || qobject_cast<TDialogBase *>(window)))
                files.append({window, args.at(folder + 1) + u'/' +
                                          QString::fromLatin1(window->metaObject()->className()).mid(1) +
                                          QStringLiteral(".png")});
        }
    }
    return files;
}

// Saves the pictures asked for once the windows are shown, then ends as the user would.
void scheduleScreenshots(const QStringList &args)
{
    if (!args.contains(QStringLiteral("--screenshot")) && !args.contains(QStringLiteral("--screenshots")))
        return;
    QTimer::singleShot(2000, [args] {
        TFRM_Main *main = Forms().FRM_Main;
        if (!main)
            return;
        for (const auto &[window, fileName] : screenshotFiles(args)) {
            if (SaveWindowScreenshot(window, fileName))
                std::printf("Bildschirmfoto: %s\n", qPrintable(fileName));
            else
                std::fprintf(stderr, "Bildschirmfoto konnte nicht gespeichert werden: %s\n",
                             qPrintable(fileName));
        }
        std::fflush(stdout);
        main->close();
        // A message box still open must not keep the program alive.
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tarvix"));
    app.setApplicationVersion(QStringLiteral(TARVIX_VERSION));
    UseUtf8Codeset();
    const QStringList args = app.arguments();

    SingleInstance guard(QStringLiteral("tarvix"));
    const SingleInstance::Result guarded = guard.acquire();
    if (guarded == SingleInstance::Result::RunningCopy)
        return 0;
    if (guarded == SingleInstance::Result::Failed)
        guard.reportFailure();

    // Before the start-up connects: the database client chains the handler it finds.
    bool signalled = false;
    TTerminationSignals termination([&signalled] {
        signalled = true;
        // A logout kills what has not ended within ten seconds; this ends it before, by itself.
        EndWithin(9);
        ShutDownOnSignal(Forms().FRM_Main);
    });
    int result = 0;
    {
        TAppObjects objects;
        // A signal while the start-up showed an error found no main window to close yet.
        if (signalled)
            return ShutDownOnSignal(Forms().FRM_Main);
        guard.setWindow(Forms().FRM_Main);
        Forms().FRM_Main->show();
        Forms().FRM_Main->activateWindow();
        scheduleScreenshots(args);
        result = app.exec();
        guard.setWindow(nullptr);
    }
    return result;
}
