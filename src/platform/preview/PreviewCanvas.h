#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QImage;
class QRect;
class TPreviewPage;

// The drawing canvas of the current page, in page units of 0.01 mm. Text is placed by the top-left
// corner of its cell and drawn without background; widths and heights are measured in the current
// font at the page's resolution (height = ascent + descent). "Arial" is drawn with a face of the same
// metrics where Arial itself is missing.
class TPreviewCanvas {
public:
    explicit TPreviewCanvas(TPreviewPage &page);

    void SetFontName(const QString &name);
    void SetFontSize(int points);
    void SetFontStyle(bool bold, bool italic);
    QString FontName() const;
    int FontSize() const;

    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    void TextOut(int x, int y, const QString &text);

    void MoveTo(int x, int y);
    // A line from the pen position to the point, which becomes the pen position.
    void LineTo(int x, int y);
    void SetPenWidth(int units);
    void SetPenColour(const QColor &colour);
    // Clear: text and shapes are drawn without filling their background.
    void SetBrushClear(bool clear);

    // Scales the image proportionally (enlarging as well as shrinking) to the largest size that fits
    // the rectangle and centres it there. An empty image draws nothing.
    void StretchDraw(const QRect &target, const QImage &image);

private:
    TPreviewPage &m_page;
    QFont m_font;
    QPoint m_penPosition;
    int m_penWidth = 0;
    QColor m_penColour = Qt::black;
    bool m_brushClear = true;
};
