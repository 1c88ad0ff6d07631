/*
 * Draws the program's images in code instead of loading them: a fixed set of indexed round badges
 * made once in the constructor, and a logo and a close image drawn on demand at any size. Every
 * drawing goes through Canvas, which paints on a transparent pixmap in a 32 by 32 design grid
 * scaled to the wanted size. One module is made current through SetImageModule, and ImageModule()
 * returns it, null until one is set.
 */
#include "ImageModule.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct Glyph {
    int index;
    QChar symbol;
    QColor color;
};

// Each image is a round badge with a symbol; the colour groups related commands.
const Glyph kGlyphs[] = {
    {TImageModule::NeuerKunde, u'+', QColor(46, 139, 87)},
    {TImageModule::KundeBearbeiten, u'\u270E', QColor(30, 100, 200)},
    {TImageModule::Kundenliste, u'\u2630', QColor(30, 100, 200)},
    {TImageModule::Stammdaten, u'\u2302', QColor(128, 0, 0)},
    {TImageModule::Zahlungsbedingungen, u'\u20AC', QColor(120, 120, 120)},
    {TImageModule::Info, u'i', QColor(0, 0, 128)},
    {TImageModule::Personalisierung, u'\u263A', QColor(128, 0, 128)},
    {TImageModule::OffeneRechnungen, u'\u20AC', QColor(120, 120, 120)},
    {TImageModule::NeuerAuftrag, u'+', QColor(210, 105, 30)},
    {TImageModule::Nummernkreise, u'#', QColor(0, 128, 128)},
    {TImageModule::Datenbankserver, u'\u25A4', QColor(70, 70, 70)},
    {TImageModule::KundeLoeschen, u'\u2715', QColor(178, 34, 34)},
    {TImageModule::Liste, u'\u2630', QColor(210, 105, 30)},
    {TImageModule::Konfiguration, u'\u2699', QColor(90, 90, 90)},
    {TImageModule::Schliessen, u'\u2715', QColor(178, 34, 34)},
    {TImageModule::Suche, u'?', QColor(30, 100, 200)},
};

// The module ImageModule() returns; null until SetImageModule is called.
TImageModule *currentModule = nullptr;

// A transparent image of the given size whose painter draws in a 32 by 32 design grid.
struct Canvas {
    QPixmap image;
    QPainter painter;
    explicit Canvas(int size) : image(size, size)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scales the design grid onto the real size: size 64 gives a factor of 2, so the design
        // point (16, 16) lands at (32, 32).
        painter.scale(size / 32.0, size / 32.0);
    }
    // Ends the painter before the image is handed out, so the returned pixmap holds every stroke
    // and no painter is still active on it.
    QPixmap finish()
    {
        painter.end();
        return image;
    }
};

} // namespace

TImageModule::TImageModule()
{
    // All kImageCount images are drawn once here, so icon only wraps a stored pixmap.
    for (int i = 0; i < kImageCount; ++i)
        m_images.append(drawImage(i));
}

QIcon TImageModule::icon(int index) const
{
    // An index below 0 or past the last image gives an empty icon instead of failing.
    return index >= 0 && index < m_images.size() ? QIcon(m_images[index]) : QIcon();
}

QPixmap TImageModule::drawImage(int index)
{
    QChar symbol = u'\u2022';
    QColor color(150, 150, 150);
    // Looks through the whole table; if an index appeared twice, the later entry would win.
    for (const Glyph &glyph : kGlyphs) {
        if (glyph.index == index) {
            symbol = glyph.symbol;
            color = glyph.color;
        }
    }
    Canvas canvas(kImageSize);
    QPainter &painter = canvas.painter;
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(color);
    // The disc is inset by 2 on each side, so the 2-wide white ring stays inside the image.
    painter.drawEllipse(QRectF(2, 2, kImageSize - 4, kImageSize - 4));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kImageSize, kImageSize), Qt::AlignCenter, QString(symbol));
    return canvas.finish();
}

// Two open circles of diameter 12 at x 2 and x 18, joined by a curve from (14, 15) through a
// control point at (16, 12) to (18, 15), in navy on a half-transparent white fill.
QPixmap TImageModule::logo(int size)
{
    Canvas canvas(size);
    QPainter &painter = canvas.painter;
    painter.setPen(QPen(QColor(0, 0, 128), 2.5));
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QRectF(2, 10, 12, 12));
    painter.drawEllipse(QRectF(18, 10, 12, 12));
    painter.setBrush(Qt::NoBrush);
    QPainterPath bridge(QPointF(14, 15));
    bridge.quadTo(QPointF(16, 12), QPointF(18, 15));
    painter.drawPath(bridge);
    return canvas.finish();
}

// A dark red disc with a white ring and a white X of two round-capped strokes from (11, 11) to
// (21, 21) and from (21, 11) to (11, 21).
QPixmap TImageModule::closeImage(int size)
{
    Canvas canvas(size);
    QPainter &painter = canvas.painter;
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(178, 34, 34));
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11, 11), QPointF(21, 21));
    painter.drawLine(QPointF(21, 11), QPointF(11, 21));
    return canvas.finish();
}

TImageModule *ImageModule()
{
    return currentModule;
}

// The module is not owned here; the caller keeps it alive while it is current.
void SetImageModule(TImageModule *module)
{
    currentModule = module;
}
