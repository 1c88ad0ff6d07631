// tarvix: the program with its windows.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/SignalShutdown.h"
#include "platform/Application.h"
#include "platform/ScreenGrab.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "platform/Utf8Codeset.h"

#include <QTimer>
#include <cstdio>

namespace {

// "--screenshot FILE": save a picture of the main window once it is shown, then end as the user would.
void scheduleScreenshot(const QString &fileName)
{
    QTimer::singleShot(2000, [fileName] {
        TFRM_Main *main = Forms().FRM_Main;
        if (!main)
            return;
        if (SaveWindowScreenshot(main, fileName))
            std::printf("Bildschirmfoto: %s\n", qPrintable(fileName));
        else
            std::fprintf(stderr, "Bildschirmfoto konnte nicht gespeichert werden: %s\n",
                         qPrintable(fileName));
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
        ShutDownOnSignal(Forms().FRM_Main);
    });
    int result = 0;
    {
        TAppObjects objects;
        // A signal while the start-up showed an error found no main window to close yet.
        if (signalled) {
            ShutDownOnSignal(Forms().FRM_Main);
            return 0;
        }
        guard.setWindow(Forms().FRM_Main);
        Forms().FRM_Main->show();
        Forms().FRM_Main->activateWindow();
        const qsizetype shotArg = args.indexOf(QStringLiteral("--screenshot"));
        if (shotArg > 0 && shotArg + 1 < args.size())
            scheduleScreenshot(args.at(shotArg + 1));
        result = app.exec();
        guard.setWindow(nullptr);
    }
    return result;
}
