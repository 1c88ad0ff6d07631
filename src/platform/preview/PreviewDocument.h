#pragma once

#include "platform/preview/PreviewCanvas.h"
#include "platform/preview/PreviewPage.h"

#include <QPageLayout>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A document of recorded pages without any window: what a layout draws, ready to be shown by the
// print preview, printed, or written as PDF. Page units are 0.01 mm; the paper is A4 portrait until
// a printer's paper is taken over.
class TPreviewDocument {
public:
    TPreviewDocument();
    ~TPreviewDocument();

    // Paper size and orientation.
    QPageLayout::Orientation Orientation() const;
    QSize PaperSize() const; // in page units
    QPageSize PageSize() const;
    void SetPaper(const QPageSize &size, QPageLayout::Orientation orientation);
    // Printing with the printer's settings: while a printer is set, every BeginDoc first takes its
    // paper size and orientation. Null switches it off; the printer must outlive the document.
    void TakePaperOnBegin(const QPrinter *printer);
    // Called whenever recording begins or ends (Creating() tells which), e.g. for the mouse cursor.
    void SetStateObserver(std::function<void()> observer);
    // The page's bounds, from (0, 0) to the paper's extent.
    QRect PageBounds() const;

    // A length in 0.1 mm converted into page units, across and down.
    int ConvertX(int tenthsOfMm) const;
    int ConvertY(int tenthsOfMm) const;

    // Discards every page recorded before and starts page 1; the new page's pen is 0.2 mm black and
    // its brush clear.
    void BeginDoc();
    // Ends the document; its pages stay until the next BeginDoc.
    void EndDoc();
    bool Creating() const;

    // The canvas of the current page; valid between BeginDoc and EndDoc.
    TPreviewCanvas &Canvas();

    int PageCount() const;
    const TPreviewPage &Page(int index) const; // 0-based

    // Draws pages first..last (1-based) onto the printer, one sheet each; raises AppError when the
    // printer cannot be opened.
    void Print(QPrinter &printer, int first, int last) const;
    // Writes every page as PDF in the paper size, with text as text and fonts embedded: the whole
    // file or nothing, an older file at the path kept. Raises FileError with the reason.
    void SavePdf(const QString &fileName) const;

private:
    void RenderPages(QPainter &painter, QPagedPaintDevice &device, double devicePerUnit, int first,
                     int last) const;

    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};
