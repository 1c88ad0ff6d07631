/*
 * Records drawing calls as items on the page given at construction instead of painting anything.
 * The canvas holds the current font, pen position, pen width and colour, and brush state, and
 * copies them into each item when it is added, so a later setter affects only later calls. Text is
 * measured with the same PageFont::InUnits and PageFont::Printed steps that TPreviewPage uses to
 * draw it, so measured widths match drawn ones.
 */
#include "PreviewCanvas.h"

#include "platform/preview/PageFont.h"
#include "platform/preview/PreviewPage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRect>

namespace {
// The sheet's fonts are black; the canvas has no font colour of its own.
const QColor kTextColour = Qt::black;
} // namespace

TPreviewCanvas::TPreviewCanvas(TPreviewPage &page) : m_page(page)
{
    // Goes through the setters so that the name is mapped by PageFont::Families like any later
    // name.
    SetFontName(QStringLiteral("Arial"));
    SetFontSize(8);
}

void TPreviewCanvas::SetFontName(const QString &name)
{
    m_font.setFamilies(PageFont::Families(name));
}

void TPreviewCanvas::SetFontSize(int points)
{
    m_font.setPointSize(points);
}

void TPreviewCanvas::SetFontStyle(bool bold, bool italic)
{
    m_font.setBold(bold);
    m_font.setItalic(italic);
}

QString TPreviewCanvas::FontName() const
{
    // value(0) gives an empty string when the font has no families.
    return m_font.families().value(0);
}

int TPreviewCanvas::FontSize() const
{
    return m_font.pointSize();
}

int TPreviewCanvas::TextWidth(const QString &text) const
{
    // Rounded to whole page units; the fractional advance is kept only inside QFontMetricsF.
    return qRound(QFontMetricsF(PageFont::InUnits(m_font)).horizontalAdvance(PageFont::Printed(text)));
}

int TPreviewCanvas::TextHeight(const QString &) const
{
    // The text is ignored: the height depends only on the font, and equals the cell that
    // RenderText fills for opaque text.
    const QFontMetricsF metrics(PageFont::InUnits(m_font));
    return qRound(metrics.ascent() + metrics.descent());
}

void TPreviewCanvas::TextOut(int x, int y, const QString &text)
{
    // Opaque is the inverse of the brush-clear flag; the font is copied as it is now.
    m_page.AddText({QPoint(x, y), text, m_font, kTextColour, !m_brushClear});
}

void TPreviewCanvas::MoveTo(int x, int y)
{
    m_penPosition = QPoint(x, y);
}

void TPreviewCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    // Without a prior MoveTo the line starts at the default pen position (0, 0).
    m_page.AddLine({m_penPosition, to, m_penWidth, m_penColour});
    m_penPosition = to;
}

void TPreviewCanvas::SetPenWidth(int units)
{
    m_penWidth = units;
}

void TPreviewCanvas::SetPenColour(const QColor &colour)
{
    m_penColour = colour;
}

void TPreviewCanvas::SetBrushClear(bool clear)
{
    m_brushClear = clear;
}

void TPreviewCanvas::StretchDraw(const QRect &target, const QImage &image)
{
    // Also keeps the scale's divisions from dividing by a zero image width or height.
    if (image.isNull() || target.isEmpty())
        return;
    // The smaller ratio wins, e.g. a 100x50 image into 400x400 gives min(4, 8) = 4, fitted
    // 400x200, and a top-left offset of (0, 100).
    const double scale =
        std::min(double(target.width()) / image.width(), double(target.height()) / image.height());
    const QSize fitted(qRound(image.width() * scale), qRound(image.height() * scale));
    const QPoint topLeft(target.left() + (target.width() - fitted.width()) / 2,
                         target.top() + (target.height() - fitted.height()) / 2);
    m_page.AddImage({QRect(topLeft, fitted), image});
}
