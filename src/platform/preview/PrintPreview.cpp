/*
 * Shows a preview document's pages stacked in a child TPageView inside a scroll area. The zoom
 * percent, or a fit mode that computes it from the viewport, sets DevicePerUnit; ApplyZoom sizes
 * the view for all pages and paintEvent lays them out with the same arithmetic, so the two loops
 * must stay in step. The document's state observer drives SetState and re-lays the view once
 * recording ends. The widget also owns the printer, whose paper can be copied to and from the
 * document or handed to it for every BeginDoc.
 */
#include "PrintPreview.h"

#include "platform/preview/PageFont.h"
#include "platform/preview/PreviewDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <optional>

namespace {

// The grey border around and between the pages on screen, in pixels.
constexpr int kMargin = 10;

// The cursor of each state; no value leaves the cursor as it is.
std::optional<Qt::CursorShape> CursorFor(TPrintPreview::TState state)
{
    using S = TPrintPreview::TState;
    // Ready restores the window's own cursor, Creating shows busy, the editing states leave it
    // alone, and every other state falls through to the wait cursor.
    switch (state) {
    case S::Ready:
        return Qt::ArrowCursor;
    case S::Creating:
        return Qt::BusyCursor;
    case S::Editing:
    case S::Replacing:
    case S::Inserting:
        return std::nullopt;
    case S::Printing:
    case S::Loading:
    case S::Saving:
    case S::SavingPdf:
    case S::SavingTiff:
        break;
    }
    return Qt::WaitCursor;
}

} // namespace

// The pages one below the other on the grey desk, each on white paper.
class TPrintPreview::TPageView : public QWidget {
public:
    explicit TPageView(TPrintPreview &preview) : QWidget(&preview), m_preview(preview) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const TPreviewDocument &document = m_preview.Document();
        const double scale = m_preview.DevicePerUnit();
        int top = kMargin;
        // An empty document still shows one blank sheet in the document's paper size.
        for (int index = 0; index < std::max(document.PageCount(), 1); ++index) {
            const QSize paper =
                index < document.PageCount() ? document.Page(index).PaperSize() : document.PaperSize();
            const QRect sheet(kMargin, top, qRound(paper.width() * scale), qRound(paper.height() * scale));
            // Advanced even for sheets that are skipped, so every sheet keeps the position
            // ApplyZoom reserved for it; bottom() + 1 is top + height.
            top = sheet.bottom() + 1 + kMargin;
            if (!sheet.intersects(event->rect()))
                continue;
            // A 3-pixel shadow, drawn first so that only its right and bottom edges show past the
            // white sheet.
            painter.fillRect(sheet.translated(3, 3), Qt::black);
            painter.fillRect(sheet, Qt::white);
            if (index < document.PageCount())
                PaintPage(painter, sheet, document.Page(index), scale);
        }
    }

private:
    void PaintPage(QPainter &painter, const QRect &sheet, const TPreviewPage &page, double scale) const
    {
        if (!m_preview.Grayscale()) {
            painter.save();
            // Clipped so that anything recorded beyond the paper does not spill onto the desk.
            painter.setClipRect(sheet);
            painter.translate(sheet.topLeft());
            page.Render(painter, scale);
            painter.restore();
            return;
        }
        // Grayscale: the page is rendered into a white image of the sheet's size, whose origin is
        // already the paper's corner, and converted before drawing.
        QImage image(sheet.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter imagePainter(&image);
        imagePainter.setRenderHints(painter.renderHints());
        page.Render(imagePainter, scale);
        imagePainter.end();
        painter.drawImage(sheet.topLeft(), image.convertToFormat(QImage::Format_Grayscale8));
    }

    TPrintPreview &m_preview;
};

TPrintPreview::TPrintPreview(QWidget *parent)
    : QScrollArea(parent), m_document(std::make_unique<TPreviewDocument>()), m_view(new TPageView(*this)),
      m_printer(QPrinter::HighResolution)
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_view);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    // The observer points back at this widget; the destructor clears it.
    m_document->SetStateObserver([this] { DocumentStateChanged(); });
    ApplyZoom(m_zoom);
}

TPrintPreview::~TPrintPreview()
{
    // m_printer is destroyed before m_document, members going in reverse order, so the document's
    // printer pointer and observer are cleared first.
    m_document->SetStateObserver(nullptr);
    m_document->TakePaperOnBegin(nullptr);
}

double TPrintPreview::DevicePerUnit() const
{
    // For example, at 96 dpi and zoom 200, twice 96 / kUnitsPerInch device pixels per page unit.
    return logicalDpiX() / PageFont::kUnitsPerInch * m_zoom / 100.0;
}

QSize TPrintPreview::PageSizeAt100() const
{
    const double scale = logicalDpiX() / PageFont::kUnitsPerInch;
    const QSize paper = m_document->PaperSize();
    return QSize(qRound(paper.width() * scale), qRound(paper.height() * scale));
}

void TPrintPreview::SetZoom(int percent)
{
    // An explicit zoom leaves any fit mode.
    m_zoomState = TZoomState::Other;
    ApplyZoom(percent);
}

void TPrintPreview::SetZoomState(TZoomState state)
{
    m_zoomState = state;
    UpdateView();
}

void TPrintPreview::UpdateView()
{
    if (m_zoomState == TZoomState::Other)
        ApplyZoom(m_zoom);
    else
        FitZoom();
}

// The zoom at which the page fills the visible area across, down or both.
void TPrintPreview::FitZoom()
{
    const QSize page = PageSizeAt100();
    // The margin is taken off both sides, across and down.
    const QSize area = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    if (page.isEmpty() || area.isEmpty())
        return;
    // FitWidth leaves room for the vertical scroll bar, e.g. area 800, bar 16, page 794 gives 100
    // * 784 / 794 = 98.7, truncated to 98; FitPage uses the full width.
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    const double across = 100.0 * (area.width() - scrollBar) / page.width();
    const double down = 100.0 * area.height() / page.height();
    switch (m_zoomState) {
    case TZoomState::FitWidth:
        ApplyZoom(int(across));
        break;
    case TZoomState::FitHeight:
        ApplyZoom(int(down));
        break;
    case TZoomState::FitPage:
        ApplyZoom(int(std::min(100.0 * area.width() / page.width(), down)));
        break;
    case TZoomState::Other:
        break;
    }
}

void TPrintPreview::ApplyZoom(int percent)
{
    // A change of fit mode alone also counts, so listeners hear of it even when the percent stays
    // the same.
    const int zoom = std::clamp(percent, ZoomMin, ZoomMax);
    const bool changed = zoom != m_zoom || m_shownZoomState != m_zoomState;
    m_zoom = zoom;
    m_shownZoomState = m_zoomState;
    const double scale = DevicePerUnit();
    int width = 0;
    int height = kMargin;
    for (int index = 0; index < std::max(m_document->PageCount(), 1); ++index) {
        const QSize paper =
            index < m_document->PageCount() ? m_document->Page(index).PaperSize() : m_document->PaperSize();
        width = std::max(width, qRound(paper.width() * scale));
        height += qRound(paper.height() * scale) + kMargin;
    }
    // Widest sheet plus a margin on each side; the height has a margin above, between and below
    // the sheets.
    m_view->resize(width + 2 * kMargin, height);
    m_view->update();
    if (changed)
        emit ZoomChange();
}

void TPrintPreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Fit modes follow the viewport; a set percent stays as it is.
    if (m_zoomState != TZoomState::Other)
        FitZoom();
}

void TPrintPreview::SetState(TState state)
{
    m_state = state;
    // No value leaves the cursor as it is; the arrow is restored by unsetting, so the window's
    // default returns.
    if (const std::optional<Qt::CursorShape> shape = CursorFor(state)) {
        if (*shape == Qt::ArrowCursor)
            window()->unsetCursor();
        else
            window()->setCursor(*shape);
    }
    m_view->update();
    emit StateChange();
}

// A layout is recorded at once and shown when it ends; the window does not take other input in between,
// so that no second layout can start inside the first.
void TPrintPreview::DocumentStateChanged()
{
    SetState(m_document->Creating() ? TState::Creating : TState::Ready);
    // Pages appear and the view is re-laid out only when recording has ended.
    if (!m_document->Creating())
        UpdateView();
}

void TPrintPreview::SetGrayscale(bool grayscale)
{
    m_grayscale = grayscale;
    m_printer.setColorMode(grayscale ? QPrinter::GrayScale : QPrinter::Color);
    m_view->update();
}

void TPrintPreview::GetPrinterOptions()
{
    const QPageLayout layout = m_printer.pageLayout();
    // SetPaper keeps the current size when the printer's is invalid.
    m_document->SetPaper(layout.pageSize(), layout.orientation());
    UpdateView();
}

void TPrintPreview::SetPrinterOptions()
{
    m_printer.setPageSize(m_document->PageSize());
    m_printer.setPageOrientation(m_document->Orientation());
}

void TPrintPreview::SetUsePrinterOptions(bool use)
{
    m_usePrinterOptions = use;
    // The address of the member printer; the destructor clears it again.
    m_document->TakePaperOnBegin(use ? &m_printer : nullptr);
}

void TPrintPreview::Print(int first, int last)
{
    SetState(TState::Printing);
    try {
        m_document->Print(m_printer, first, last);
    } catch (...) {
        SetState(TState::Ready);
        throw;
    }
    SetState(TState::Ready);
}
