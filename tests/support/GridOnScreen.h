#pragma once

#include "platform/dbcontrols/DBGrid.h"

#include <QList>
#include <QScreen>
#include <QTest>
#include <cstdlib>

// Whether a colour is the given one or a shade of it: the row under the mouse is drawn lighter.
inline bool IsShadeOf(const QColor &shown, const QColor &colour)
{
    return std::abs(shown.red() - colour.red()) + std::abs(shown.green() - colour.green()) +
               std::abs(shown.blue() - colour.blue()) <=
           12;
}

// The rows of a grid of which the screen shows any cell in a colour (sampled at each cell's right
// end, where left-aligned text leaves the background). It reads what the window last drew, the
// offscreen platform's backing store, without drawing anew, so a cell whose old painting was never
// refreshed counts as it looks.
inline QList<int> RowsOnScreenIn(TDBGrid *grid, const QColor &colour)
{
    QTest::qWait(50); // pending repaints reach the backing store
    QWidget *window = grid->window();
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    const QRect visible = grid->viewport()->rect();
    QList<int> rows;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            const QPoint at(cell.right() - 3, cell.center().y());
            if (visible.contains(at) &&
                IsShadeOf(image.pixelColor(grid->viewport()->mapTo(window, at)), colour)) {
                rows.append(row);
                break;
            }
        }
    }
    return rows;
}

// Clicks a row, or (row -1) the empty area below the rows, and lets the window draw what changed
// before the next input, as it does between a user's clicks.
inline void ClickGridRow(TDBGrid *grid, int row)
{
    const QPoint at = row >= 0 ? grid->visualRect(grid->model()->index(row, 1)).center()
                               : QPoint(20, grid->viewport()->height() - 5);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(50);
}
