#include "PreviewDocument.h"

#include "platform/AppError.h"
#include "platform/FileWrite.h"
#include "platform/preview/PageFont.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {
// Units per millimetre and per 0.1 mm.
constexpr double kUnitsPerMm = 100.0;
constexpr int kUnitsPerTenthMm = 10;
} // namespace

struct TPreviewDocument::TPrivate {
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<std::unique_ptr<TPreviewPage>> pages;
    std::unique_ptr<TPreviewCanvas> canvas;
    const QPrinter *paperSource = nullptr;
    std::function<void()> observer;

    void notify() const
    {
        if (observer)
            observer();
    }
};

TPreviewDocument::TPreviewDocument() : d(std::make_unique<TPrivate>()) {}

TPreviewDocument::~TPreviewDocument() = default;

QPageLayout::Orientation TPreviewDocument::Orientation() const
{
    return d->orientation;
}

QSize TPreviewDocument::PaperSize() const
{
    const QSizeF mm = d->pageSize.size(QPageSize::Millimeter);
    const QSize units(qRound(mm.width() * kUnitsPerMm), qRound(mm.height() * kUnitsPerMm));
    return d->orientation == QPageLayout::Landscape ? units.transposed() : units;
}

QPageSize TPreviewDocument::PageSize() const
{
    return d->pageSize;
}

void TPreviewDocument::SetPaper(const QPageSize &size, QPageLayout::Orientation orientation)
{
    if (size.isValid())
        d->pageSize = size;
    d->orientation = orientation;
}

void TPreviewDocument::TakePaperOnBegin(const QPrinter *printer)
{
    d->paperSource = printer;
}

void TPreviewDocument::SetStateObserver(std::function<void()> observer)
{
    d->observer = std::move(observer);
}

QRect TPreviewDocument::PageBounds() const
{
    return QRect(QPoint(0, 0), PaperSize());
}

int TPreviewDocument::ConvertX(int tenthsOfMm) const
{
    return tenthsOfMm * kUnitsPerTenthMm;
}

int TPreviewDocument::ConvertY(int tenthsOfMm) const
{
    return tenthsOfMm * kUnitsPerTenthMm;
}

void TPreviewDocument::BeginDoc()
{
    if (d->paperSource) {
        const QPageLayout layout = d->paperSource->pageLayout();
        SetPaper(layout.pageSize(), layout.orientation());
    }
    d->canvas.reset();
    d->pages.clear();
    d->pages.push_back(std::make_unique<TPreviewPage>(PaperSize()));
    d->canvas = std::make_unique<TPreviewCanvas>(*d->pages.back());
    d->canvas->SetPenWidth(ConvertX(2));
    d->canvas->SetPenColour(Qt::black);
    d->canvas->SetBrushClear(true);
    d->notify();
}

void TPreviewDocument::EndDoc()
{
    if (!d->canvas)
        return;
    d->canvas.reset();
    d->notify();
}

bool TPreviewDocument::Creating() const
{
    return d->canvas != nullptr;
}

TPreviewCanvas &TPreviewDocument::Canvas()
{
    if (!d->canvas)
        throw AppError(QStringLiteral("Es wird gerade keine Seite gezeichnet."));
    return *d->canvas;
}

int TPreviewDocument::PageCount() const
{
    return int(d->pages.size());
}

const TPreviewPage &TPreviewDocument::Page(int index) const
{
    return *d->pages.at(size_t(index));
}

// Draws pages first..last (1-based, within the document) onto a painter that is open on the device,
// whose origin is the paper's corner.
void TPreviewDocument::RenderPages(QPainter &painter, QPagedPaintDevice &device, double devicePerUnit,
                                   int first, int last) const
{
    for (int number = first; number <= last; ++number) {
        if (number > first)
            device.newPage();
        d->pages[size_t(number - 1)]->Render(painter, devicePerUnit);
    }
}

void TPreviewDocument::Print(QPrinter &printer, int first, int last) const
{
    first = std::max(first, 1);
    last = std::min(last, PageCount());
    if (first > last)
        return;
    // Page coordinates start at the paper's corner, not at the printable area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(
            QStringLiteral("Der Drucker \"%1\" kann nicht angesprochen werden.").arg(printer.printerName()));
    RenderPages(painter, printer, printer.resolution() / PageFont::kUnitsPerInch, first, last);
    painter.end();
}

// The file is opened first, so that a file that cannot be written is reported before Qt's painter
// complains about it.
// The PDF is made in memory and then written as every file is, so that a full disk or a missing
// folder leaves no half file and an older file at the path stays as it was.
void TPreviewDocument::SavePdf(const QString &fileName) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tarvix"));
    writer.setPageLayout(QPageLayout(d->pageSize, d->orientation, QMarginsF(0, 0, 0, 0)));
    // One device pixel per page unit, so that positions are written as they were recorded.
    writer.setResolution(int(PageFont::kUnitsPerInch));
    QPainter painter;
    const bool begun = painter.begin(&writer);
    if (begun)
        RenderPages(painter, writer, 1.0, 1, PageCount());
    if (!begun || !painter.end())
        throw FileError(
            QStringLiteral(
                "Die Datei \"%1\" kann nicht geschrieben werden: das PDF lässt sich nicht erzeugen")
                .arg(fileName));
    WriteWholeFile(fileName, bytes);
}
