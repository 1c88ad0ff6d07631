#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class TQRCodeSymbol;

// The symbol of the text at level L, automatic encoding and a quiet zone of 4, one pixel per module
// in pure black and white. A null image for an empty text and for one that fits no version.
QImage RenderQRCodeImage(const QString &text);

// The modules of a computed symbol, one pixel each, quiet zone included.
QImage RenderQRCodeImage(const TQRCodeSymbol &symbol);

// Fills the box white and draws the bitmap into it from the top-left corner, scaled so that its
// sides fit the box's shorter side, the size truncated to whole pixels, modules kept sharp.
void PaintQRCode(QPainter &painter, const QSize &box, const QImage &bitmap);
