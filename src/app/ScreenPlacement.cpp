#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Farther than any screen; stored numbers beyond it are taken as this, so that no sum overflows.
constexpr int kFar = 1 << 20;

// The part of a window's top edge that must lie on a screen, in both directions, for the mouse to grab it.
constexpr int kGrip = 20;

// How much of the window's top edge lies on the screen; 0 when too little to grab it.
int grippable(const QRect &window, const QRect &screen)
{
    const QRect strip = screen.intersected(QRect(window.topLeft(), QSize(window.width(), kGrip)));
    return strip.width() >= kGrip && strip.height() == kGrip ? strip.width() : 0;
}

// The start that keeps [start, start + length) inside [first, first + room), or first when it is too long.
int inside(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

QRect ReachableGeometry(const QPoint &storedPos, const QSize &storedSize, const QSize &designSize,
                        const QList<QRect> &screens)
{
    const QPoint pos(std::clamp(storedPos.x(), -kFar, kFar), std::clamp(storedPos.y(), -kFar, kFar));
    const QSize wanted(std::min(storedSize.width() > 0 ? storedSize.width() : designSize.width(), kFar),
                       std::min(storedSize.height() > 0 ? storedSize.height() : designSize.height(), kFar));
    if (screens.isEmpty())
        return QRect(pos, wanted);
    // The screen that holds the largest part of the top edge, else the primary one.
    const QRect *home = nullptr;
    int best = 0;
    for (const QRect &screen : screens) {
        const int part = grippable(QRect(pos, wanted.boundedTo(screen.size())), screen);
        if (part > best) {
            best = part;
            home = &screen;
        }
    }
    const QRect &screen = home ? *home : screens.first();
    QRect window(pos, wanted.boundedTo(screen.size()));
    if (!home || window.size() != wanted) {
        window.moveLeft(inside(window.left(), window.width(), screen.left(), screen.width()));
        window.moveTop(inside(window.top(), window.height(), screen.top(), screen.height()));
    }
    return window;
}

void PlaceOnScreen(QWidget *window, const QPoint &storedPos, const QSize &storedSize, const QSize &designSize)
{
    QList<QRect> screens;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        screens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens << screen->availableGeometry();
    }
    const QRect place = ReachableGeometry(storedPos, storedSize, designSize, screens);
    window->move(place.topLeft());
    if (window->minimumSize() != window->maximumSize())
        window->resize(place.size());
}
