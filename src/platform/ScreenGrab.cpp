#include "ScreenGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

bool SaveWindowScreenshot(QWidget *window, const QString &fileName)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect frame = window->frameGeometry();
    QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    // Platforms without a real screen (offscreen) give no pixels; the window's own drawing stands in.
    if (shot.isNull() || shot.size().isEmpty())
        shot = window->grab();
    return shot.save(fileName, "PNG");
}
