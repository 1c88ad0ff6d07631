#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

// A text drawn at its top-left point, in the font it was drawn with (size in points).
struct TPageText {
    QPoint TopLeft;
    QString Text;
    QFont Font;
    QColor Colour;
    bool Opaque = false; // drawn on a white cell, as with a solid brush
};

// A straight line with the pen it was drawn with (width in page units).
struct TPageLine {
    QPoint From;
    QPoint To;
    int PenWidth = 0;
    QColor Colour;
};

// A bitmap drawn into a target rectangle, already fitted: scaled proportionally and centred.
struct TPageImage {
    QRect Target;
    QImage Image;
};

// One recorded page: what was drawn on it, in page units of 0.01 mm from the paper's top-left corner,
// in drawing order. The same record is shown on screen, printed and written as PDF.
class TPreviewPage {
public:
    explicit TPreviewPage(const QSize &paperSize) : m_paperSize(paperSize) {}

    QSize PaperSize() const { return m_paperSize; }
    const std::vector<TPageText> &Texts() const { return m_texts; }
    const std::vector<TPageLine> &Lines() const { return m_lines; }
    const std::vector<TPageImage> &Images() const { return m_images; }

    void AddText(TPageText text);
    void AddLine(TPageLine line);
    void AddImage(TPageImage image);

    // Draws the page onto a painter whose device has `devicePerUnit` device pixels per page unit;
    // the painter's origin is the paper's top-left corner. Images are scaled without smoothing.
    void Render(QPainter &painter, double devicePerUnit) const;

private:
    QSize m_paperSize;
    // Kept in one list as well, so that rendering keeps the drawing order.
    enum class TKind { Text, Line, Image };
    std::vector<std::pair<TKind, size_t>> m_order;
    std::vector<TPageText> m_texts;
    std::vector<TPageLine> m_lines;
    std::vector<TPageImage> m_images;
};
