#pragma once

#include <QString>

class TPreviewCanvas;

// A text fitted into a width on the sheet, for data longer than the layout has room for: the font
// shrinks by whole points, down to kKleinstePunkte, and a text still too wide there is cut with "…".
// A text that fits keeps its font and all its characters.
namespace Einpassen {

constexpr int kKleinstePunkte = 5;

// A text as set: whole or cut, with its font size and its extent in page units.
struct TSatz {
    QString Text;
    int Punkte = 0;
    int Breite = 0;
    int Hoehe = 0;
};

// Sets the text into `breite` page units, starting from the canvas's current font size; the canvas
// keeps its font.
TSatz Setzen(TPreviewCanvas &canvas, const QString &text, int breite);

// Draws a set text at its top-left point; the canvas keeps its font.
void Ausgeben(TPreviewCanvas &canvas, int x, int y, const TSatz &satz);

} // namespace Einpassen
