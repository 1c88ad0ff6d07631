/*
 * Stores a page's texts, lines and images in three typed lists and replays them onto any painter.
 * Each Add call also appends a (kind, index) pair to m_order, and Render walks that list, so items
 * come out in the order they were added whatever their kind. Render scales page units to device
 * pixels and restores the painter afterwards, so the same record serves the screen, the printer
 * and PDF.
 */
#include "PreviewPage.h"

#include "platform/preview/PageFont.h"

#include <QFontMetricsF>
#include <QPainter>

void TPreviewPage::AddText(TPageText text)
{
    // The index is taken before push_back, so size() is exactly the position the new text will
    // have.
    m_order.emplace_back(TKind::Text, m_texts.size());
    m_texts.push_back(std::move(text));
}

void TPreviewPage::AddLine(TPageLine line)
{
    m_order.emplace_back(TKind::Line, m_lines.size());
    m_lines.push_back(std::move(line));
}

void TPreviewPage::AddImage(TPageImage image)
{
    m_order.emplace_back(TKind::Image, m_images.size());
    m_images.push_back(std::move(image));
}

namespace {

void RenderText(QPainter &painter, const TPageText &text)
{
    // Both the measurement and the drawing use this converted font, so the white cell matches the
    // glyphs.
    const QFont font = PageFont::InUnits(text.Font);
    painter.setFont(font);
    painter.setPen(text.Colour);
    const QFontMetricsF metrics(font);
    const QString printed = PageFont::Printed(text.Text);
    // The cell is advance wide and ascent + descent high, the same as TextWidth and TextHeight
    // report.
    if (text.Opaque)
        painter.fillRect(QRectF(text.TopLeft, QSizeF(metrics.horizontalAdvance(printed),
                                                     metrics.ascent() + metrics.descent())),
                         Qt::white);
    // TopLeft is the cell's corner; the baseline lies one ascent below it.
    painter.drawText(QPointF(text.TopLeft.x(), text.TopLeft.y() + metrics.ascent()), printed);
}

void RenderLine(QPainter &painter, const TPageLine &line)
{
    // Round ends, as a printer's wide pen has them, so that a frame drawn edge by edge closes.
    painter.setPen(QPen(line.Colour, line.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line.From, line.To);
}

void RenderImage(QPainter &painter, const TPageImage &image)
{
    // The target is already fitted, so stretching to it keeps the image's proportions.
    painter.drawImage(QRectF(image.Target), image.Image);
}

} // namespace

void TPreviewPage::Render(QPainter &painter, double devicePerUnit) const
{
    // Saved and restored so that the scale and hints do not carry over to the next page drawn on
    // the same painter.
    painter.save();
    // With devicePerUnit 0.5, a line from x 0 to 2000 units spans 1000 device pixels.
    painter.scale(devicePerUnit, devicePerUnit);
    // Scaled without smoothing: a QR code's modules keep sharp edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // No fill for drawn shapes; opaque text fills its own cell explicitly.
    painter.setBrush(Qt::NoBrush);
    for (const auto &[kind, index] : m_order) {
        switch (kind) {
        case TKind::Text:
            RenderText(painter, m_texts[index]);
            break;
        case TKind::Line:
            RenderLine(painter, m_lines[index]);
            break;
        case TKind::Image:
            RenderImage(painter, m_images[index]);
            break;
        }
    }
    painter.restore();
}
