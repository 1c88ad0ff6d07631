#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where a window goes for its stored place and size, so that the user can always reach it, also after
// a screen was removed or the file was edited by hand.
//
// A stored width or height of 0 or less means the designed one; a window is never larger than its
// screen. A window is grabbed by its top edge (the title bar, or the main window's header): one whose
// top edge lies on no screen goes onto the primary screen, and one whose size had to be cut is moved
// onto its screen as a whole. Otherwise the stored place is kept.
//
// screens: the screens' available areas, the primary first.
QRect ReachableGeometry(const QPoint &storedPos, const QSize &storedSize, const QSize &designSize,
                        const QList<QRect> &screens);

// Moves and sizes the window by that rule on the screens of this session. A fixed-size window keeps
// its size.
void PlaceOnScreen(QWidget *window, const QPoint &storedPos, const QSize &storedSize,
                   const QSize &designSize);
