#pragma once

#include <QPrinter>
#include <QScrollArea>
#include <memory>

class TPreviewDocument;

// The pages of a preview document on screen, at a zoom, with the printer they are printed on. The
// widget owns its document; a layout draws into Document() and the view follows when it ends.
class TPrintPreview : public QScrollArea {
    Q_OBJECT
public:
    enum class TZoomState { Other, FitWidth, FitHeight, FitPage };
    enum class TState {
        Ready,
        Creating,
        Printing,
        Editing,
        Replacing,
        Inserting,
        Loading,
        Saving,
        SavingPdf,
        SavingTiff
    };

    static constexpr int ZoomMin = 10;
    static constexpr int ZoomMax = 1000;
    static constexpr int ZoomStep = 10;

    explicit TPrintPreview(QWidget *parent = nullptr);
    ~TPrintPreview() override;

    TPreviewDocument &Document() { return *m_document; }
    const TPreviewDocument &Document() const { return *m_document; }

    // The zoom in percent; setting it keeps it within ZoomMin..ZoomMax and makes the state Other.
    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);
    TZoomState ZoomState() const { return m_zoomState; }
    void SetZoomState(TZoomState state);

    TState State() const { return m_state; }
    // Sets the mouse cursor that belongs to the state and repaints.
    void SetState(TState state);

    bool Grayscale() const { return m_grayscale; }
    void SetGrayscale(bool grayscale);

    QPrinter &Printer() { return m_printer; }
    // Paper size and orientation from the printer into the document, and from the document to the printer.
    void GetPrinterOptions();
    void SetPrinterOptions();
    // Printing with the printer's settings: every later document begins on the printer's paper.
    void SetUsePrinterOptions(bool use);
    bool UsePrinterOptions() const { return m_usePrinterOptions; }

    // Prints pages first..last (1-based); raises AppError.
    void Print(int first, int last);

signals:
    void ZoomChange();
    void StateChange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class TPageView;
    double DevicePerUnit() const;
    QSize PageSizeAt100() const;
    void DocumentStateChanged();
    void UpdateView();
    void FitZoom();
    void ApplyZoom(int percent);

    std::unique_ptr<TPreviewDocument> m_document;
    TPageView *m_view;
    QPrinter m_printer;
    int m_zoom = 100;
    TZoomState m_zoomState = TZoomState::Other;
    TZoomState m_shownZoomState = TZoomState::Other;
    TState m_state = TState::Ready;
    bool m_grayscale = false;
    bool m_usePrinterOptions = false;
};
