/*
 * Shows a wait message before a blocking call. With a QApplication it is a framed label centred on
 * the primary screen; otherwise it is a line on stderr. showAtOnce() processes events until the
 * window system has exposed the window, so the label is drawn before control returns to the
 * caller.
 */
#include "WaitNotice.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <cstdio>

namespace {

// The blocking call that follows lets nothing paint, so the window must be on the screen before it.
void showAtOnce(QWidget *window)
{
    window->show();
    const QDeadlineTimer deadline(1000);
    // This waits one second at most, 20 ms per round; user input and socket notifier events stay
    // queued meanwhile.
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
    window->repaint();
}

} // namespace

TWaitNotice::TWaitNotice(const QString &text)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(stderr);
        return;
    }
    auto *label = new QLabel(text);
    m_window.reset(label);
    label->setObjectName(QStringLiteral("WaitNotice"));
    label->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(24);
    label->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        label->move(screen->availableGeometry().center() - label->rect().center());
    showAtOnce(label);
}

TWaitNotice::~TWaitNotice() = default;
