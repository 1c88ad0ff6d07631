#pragma once

#include <QString>

class QWidget;

// Saves what the screen shows of the window (its frame included) as a PNG file.
bool SaveWindowScreenshot(QWidget *window, const QString &fileName);
