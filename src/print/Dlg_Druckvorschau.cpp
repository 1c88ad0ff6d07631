/*
 * Builds the print preview window and keeps the order sheet it shows up to date. The constructor
 * assembles the bottom buttons, a tool bar holding the zoom buttons and the designer form's paper
 * and passport-code panels, and a splitter with a hidden thumbnail pane beside the TPrintPreview;
 * Connect then wires each control to its handler. The sheet is laid out by TAuftragsblatt onto the
 * preview's document on activation, after printer setup and after each change of medium or
 * passport code. Those choices live in the shared DruckvorschauKonfig, which the layout reads, and
 * each change is also written to the client's settings file.
 */
#include "Dlg_Druckvorschau.h"

#include "config/AppEnvironment.h"
#include "config/INIDruckvorschauObject.h"
#include "config/Mandant.h"
#include "data/Daba.h"
#include "platform/FlatButton.h"
#include "platform/GradientPanel.h"
#include "platform/Guard.h"
#include "platform/preview/PreviewDocument.h"
#include "platform/preview/PrintPreview.h"
#include "print/Auftragsblatt.h"
#include "print/DruckvorschauKonfig.h"
#include "ui_Dlg_Druckvorschau.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kToolBarHeight = 60;
// Used both for the drawn pixmaps and for the buttons' icon size, so the icons are shown unscaled.
constexpr int kIconSize = 32;

enum class TSymbol { ZoomIn, ZoomOut, WholePage };

// The tool buttons' pictures: a magnifier with plus or minus, and a page.
QIcon ToolIcon(TSymbol symbol)
{
    // Drawn on a transparent 32 by 32 pixmap so only the strokes show on the tool bar.
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbol == TSymbol::WholePage) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(7, 3, 18, 26));
        painter.setPen(QPen(Qt::gray, 1.5));
        // Four text lines at y = 9, 13, 17 and 21; the next step, 25, passes 23.
        for (int y = 9; y <= 23; y += 4)
            painter.drawLine(QPointF(10, y), QPointF(22, y));
        return QIcon(pixmap);
    }
    // The handle is drawn first: its inner end at (20,20) lies about 9.9 px from the lens centre,
    // so the filled lens of radius 10 drawn after it hides the joint.
    painter.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 20), QPointF(28, 28));
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(QColor(220, 235, 255));
    painter.drawEllipse(QPointF(13, 13), 10, 10);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::FlatCap));
    // The horizontal bar makes the minus; the zoom-in picture adds the vertical bar to form a
    // plus.
    painter.drawLine(QPointF(8, 13), QPointF(18, 13));
    if (symbol == TSymbol::ZoomIn)
        painter.drawLine(QPointF(13, 8), QPointF(13, 18));
    return QIcon(pixmap);
}

// The settings file path: application data folder, then the current client's directory, then the
// settings file name.
QString EinstellungDatei()
{
    const TAppEnvironment &env = AppEnvironment();
    return env.AppDataPath() + env.Get_MandantDirname(Mandant().MandantData.MandantNummer) +
           TAppEnvironment::Get_EinstellungINIDateiname();
}

} // namespace

// Every widget must exist before the layout and Connect take their pointers. The zoom is set
// before Connect, so the zoom buttons' enabled state is set once by hand at the end.
TDlg_Druckvorschau::TDlg_Druckvorschau(QWidget *parent)
    : TDialogBase(
          parent, QStringLiteral("Druckvorschau"), QSize(654, 661),
          {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsDruckvorschau"), true}),
      ui(std::make_unique<Ui::TDlg_Druckvorschau>())
{
    AddBottomButtons();
    AddToolBar();
    AddPreview();

    // The tool bar sits on top; stretch 1 gives the splitter all the remaining height.
    auto *layout = new QVBoxLayout(backgroundPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PP_ToolBar);
    layout->addWidget(Splitter, 1);

    PrintPreview->SetZoom(100);
    PrintPreview->SetGrayscale(false);
    Connect();
    PrintPreviewZoomChange();
}

TDlg_Druckvorschau::~TDlg_Druckvorschau() = default;

void TDlg_Druckvorschau::AddPreview()
{
    ThumbnailPreview = new QWidget;
    ThumbnailPreview->setObjectName(QStringLiteral("ThumbnailPreview"));
    ThumbnailPreview->setFixedWidth(150);
    PrintPreview = new TPrintPreview;
    PrintPreview->setObjectName(QStringLiteral("PrintPreview"));
    PrintPreview->setFont(QFont(QStringLiteral("Arial"), 8));
    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    // While the handle is dragged only a guide line moves; the panes are resized on release.
    Splitter->setOpaqueResize(false);
    Splitter->addWidget(ThumbnailPreview);
    Splitter->addWidget(PrintPreview);
    // Extra width goes to the preview; the thumbnail pane keeps its fixed 150 px.
    Splitter->setStretchFactor(1, 1);
    // The order sheet has one page: the thumbnails stay hidden.
    ThumbnailPreview->hide();
    ThumbnailPreview->setEnabled(false);
}

void TDlg_Druckvorschau::AddBottomButtons()
{
    // Three 160 px buttons side by side with 10 px gaps: x = 10, 180, 350.
    BTN_Drucken =
        addBottomButton(QStringLiteral("BTN_Drucken"), QStringLiteral("Drucken"), QRect(10, 10, 160, 40));
    BTN_Druckerkonfig = addBottomButton(QStringLiteral("BTN_Druckerkonfig"),
                                        QStringLiteral("Drucker-    konfiguration"), QRect(180, 10, 160, 40));
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(350, 10, 160, 40));
}

void TDlg_Druckvorschau::AddToolBar()
{
    PP_ToolBar = new QToolBar;
    PP_ToolBar->setObjectName(QStringLiteral("PP_ToolBar"));
    PP_ToolBar->setFixedHeight(kToolBarHeight);
    PP_ToolBar->setIconSize(QSize(kIconSize, kIconSize));
    TB_ZoomIn =
        AddToolButton(QStringLiteral("TB_ZoomIn"), QStringLiteral("Vergrößern"), ToolIcon(TSymbol::ZoomIn));
    TB_ZoomOut = AddToolButton(QStringLiteral("TB_ZoomOut"), QStringLiteral("Verkleinern"),
                               ToolIcon(TSymbol::ZoomOut));
    TB_ZoomOrg = AddToolButton(QStringLiteral("TB_ZoomOrg"), QStringLiteral("auf Seite anzeigen"),
                               ToolIcon(TSymbol::WholePage));
    AddChoices();
}

// Requires PP_ToolBar to exist; the button is appended after the ones added before it.
QToolButton *TDlg_Druckvorschau::AddToolButton(const QString &name, const QString &hint, const QIcon &icon)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(44, 48);
    button->setAutoRaise(true);
    PP_ToolBar->addWidget(button);
    return button;
}

// The two choice panels are a form of their own, placed in the tool bar after the zoom buttons.
void TDlg_Druckvorschau::AddChoices()
{
    // The form's widgets belong to this container inside the tool bar; their pointers are copied
    // so the rest of the dialog uses them like its own members.
    auto *choices = new QWidget;
    ui->setupUi(choices);
    PP_ToolBar->addWidget(choices);
    PN_AuswahlPapier = ui->PN_AuswahlPapier;
    PN_QRCodeAuswahl = ui->PN_QRCodeAuswahl;
    RB_LeeresBlatt = ui->RB_LeeresBlatt;
    RB_Briefpapier = ui->RB_Briefpapier;
    CHK_QRCodeDrucken = ui->CHK_QRCodeDrucken;
}

// A radio button's handler runs when it becomes checked, by a click or from code; the check box's
// whenever its state changes.
void TDlg_Druckvorschau::Connect()
{
    connect(BTN_Drucken, &FlatButton::clicked, this, Guarded([this] { BTN_DruckenClick(); }));
    connect(BTN_Druckerkonfig, &FlatButton::clicked, this, Guarded([this] { BTN_DruckerkonfigClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
    connect(TB_ZoomIn, &QToolButton::clicked, this, Guarded([this] { TB_ZoomInClick(); }));
    connect(TB_ZoomOut, &QToolButton::clicked, this, Guarded([this] { TB_ZoomOutClick(); }));
    connect(TB_ZoomOrg, &QToolButton::clicked, this, Guarded([this] { TB_ZoomOrgClick(); }));
    connect(PrintPreview, &TPrintPreview::ZoomChange, this, Guarded([this] { PrintPreviewZoomChange(); }));
    // toggled fires for the button losing its check as well; filtering on checked runs only the
    // newly chosen medium's handler, once per change.
    connect(RB_Briefpapier, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RunGuarded([this] { RB_BriefpapierClick(); });
    });
    connect(RB_LeeresBlatt, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RunGuarded([this] { RB_LeeresBlattClick(); });
    });
    connect(CHK_QRCodeDrucken, &QCheckBox::toggled, this, Guarded([this] { CHK_QRCodeDruckenClick(); }));
}

// Setting the stored choice runs ChooseMedium, e.g. stored medium 2: RB_Briefpapier runs
// ChooseMedium(1, 2), which finds 2, not 1, and only re-shows, storing nothing. A check box whose
// state changes here stores its value and lays out again.
void TDlg_Druckvorschau::Auswahl_Vorbereiten()
{
    ThumbnailPreview->hide();
    ThumbnailPreview->setEnabled(false);
    PN_AuswahlPapier->show();
    PN_QRCodeAuswahl->show();
    // 2 checks letter paper; every other stored value, such as 0 or 3, checks the blank sheet.
    if (DruckvorschauKonfig().Get_Medium() == 2)
        RB_Briefpapier->setChecked(true);
    else
        RB_LeeresBlatt->setChecked(true);
    // Only the exact value 1 checks the box.
    CHK_QRCodeDrucken->setChecked(DruckvorschauKonfig().Get_QRCode() == 1);
}

void TDlg_Druckvorschau::Drucken_Rechnung()
{
    // A layout starts only while the preview is idle, never inside a printing run.
    if (PrintPreview->State() != TPrintPreview::TState::Ready)
        return;
    const TDruckvorschauKonfig &konfig = DruckvorschauKonfig();
    // The layout reads the stored medium and passport-code choices, the current customer and order
    // datasets and the bitmap the order dialog filled; its margin-reduced page bounds are kept for
    // later use.
    PageBoundsAfterMargin = TAuftragsblatt::Drucken_Rechnung(
        PrintPreview->Document(), {Mandant().MandantData, Daba().kunden_query, Daba().auftrag_query,
                                   konfig.Get_Medium(), konfig.Get_QRCode(), QRCodeBitmap});
}

// ---- Window events -------------------------------------------------------------------------------

void TDlg_Druckvorschau::changeEvent(QEvent *event)
{
    // The base runs first; only gaining activation, not losing it, lays out.
    TDialogBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Every return to the window shows the order as it is now.
void TDlg_Druckvorschau::FormActivate()
{
    // Repaints at once so the window is drawn before a layout that may take time or raise an
    // error.
    repaint();
    if (Drucken_Modus != 2)
        return;
    // Skips exactly one activation after a failure, the one returning from the error box; clearing
    // the flag lets the next activation lay out again.
    if (m_layoutFailed) {
        m_layoutFailed = false;
        return;
    }
    // The flag is set when RunGuarded reports the layout did not succeed.
    m_layoutFailed = !RunGuarded([this] { Drucken_Rechnung(); });
}

// The re-read shows the orders as stored. It waits while an order is being typed (a new order
// started with the preview open, or changes not saved): a re-read would store that order unasked.
void TDlg_Druckvorschau::FormClose()
{
    // Refresh only in Browse, so an order in insert or edit is not stored by the re-read. The mode
    // is set back to 2 for the next showing.
    TDataset &auftraege = Daba().auftrag_query;
    if (Drucken_Modus == 2 && auftraege.State() == TDatasetState::Browse)
        auftraege.Refresh();
    Drucken_Modus = 2;
}

// ---- Buttons -------------------------------------------------------------------------------------

void TDlg_Druckvorschau::BTN_DruckenClick()
{
    const int pages = PrintPreview->Document().PageCount();
    // No pages means nothing has been laid out yet; the print dialog is not opened.
    if (pages == 0)
        return;
    PrintPreview->SetPrinterOptions();
    QPrinter &printer = PrintPreview->Printer();
    printer.setFromTo(1, pages);
    QPrintDialog PrintDialog(&printer, this);
    PrintDialog.setObjectName(QStringLiteral("PrintDialog"));
    PrintDialog.setMinMax(1, pages);
    // The page range choice is offered only with two or more pages; the one-page sheet prints
    // without it.
    PrintDialog.setOption(QAbstractPrintDialog::PrintPageRange, pages >= 2);
    if (PrintDialog.exec() != QDialog::Accepted)
        return;
    PrintPreview->SetUsePrinterOptions(true);
    // Only an explicit page range limits the run; any other choice prints pages 1 to the page
    // count.
    if (printer.printRange() == QPrinter::PageRange)
        PrintPreview->Print(printer.fromPage(), printer.toPage());
    else
        PrintPreview->Print(1, pages);
}

void TDlg_Druckvorschau::BTN_DruckerkonfigClick()
{
    QPageSetupDialog PrinterSetupDialog(&PrintPreview->Printer(), this);
    PrinterSetupDialog.setObjectName(QStringLiteral("PrinterSetupDialog"));
    // A cancelled page setup changes nothing and does not lay out again.
    if (PrinterSetupDialog.exec() != QDialog::Accepted)
        return;
    // Takes over the chosen page settings, then lays out again, since the page size and so the
    // bounds may have changed.
    PrintPreview->GetPrinterOptions();
    if (Drucken_Modus == 2)
        Drucken_Rechnung();
}

void TDlg_Druckvorschau::BTN_SchliessenClick()
{
    close();
}

void TDlg_Druckvorschau::TB_ZoomInClick()
{
    // At the limits the buttons are disabled by PrintPreviewZoomChange, which runs on the
    // preview's ZoomChange signal.
    PrintPreview->SetZoom(PrintPreview->Zoom() + TPrintPreview::ZoomStep);
}

void TDlg_Druckvorschau::TB_ZoomOutClick()
{
    PrintPreview->SetZoom(PrintPreview->Zoom() - TPrintPreview::ZoomStep);
}

// 100 % -> fit width -> fit height -> whole page -> 100 %; any other zoom goes back to 100 %.
void TDlg_Druckvorschau::TB_ZoomOrgClick()
{
    using Z = TPrintPreview::TZoomState;
    // E.g. 100 % shown as Other goes to FitWidth, 150 % as Other goes to 100 %, FitPage goes to
    // 100 %.
    switch (PrintPreview->ZoomState()) {
    case Z::Other:
        if (PrintPreview->Zoom() == 100)
            PrintPreview->SetZoomState(Z::FitWidth);
        else
            PrintPreview->SetZoom(100);
        break;
    case Z::FitWidth:
        PrintPreview->SetZoomState(Z::FitHeight);
        break;
    case Z::FitHeight:
        PrintPreview->SetZoomState(Z::FitPage);
        break;
    case Z::FitPage:
        PrintPreview->SetZoom(100);
        break;
    }
}

void TDlg_Druckvorschau::PrintPreviewZoomChange()
{
    // Strict comparisons: at exactly ZoomMin zoom-out is disabled, at exactly ZoomMax zoom-in.
    TB_ZoomOut->setEnabled(PrintPreview->Zoom() > TPrintPreview::ZoomMin);
    TB_ZoomIn->setEnabled(PrintPreview->Zoom() < TPrintPreview::ZoomMax);
}

// ---- Medium and QR code --------------------------------------------------------------------------

// The medium buttons show the medium in effect: letter paper for 2, the blank sheet for any other value.
void TDlg_Druckvorschau::ShowMedium()
{
    // The blockers keep the toggled handlers from running, so showing the medium does not call
    // ChooseMedium again; signals return when they leave scope.
    const QSignalBlocker briefpapier(RB_Briefpapier);
    const QSignalBlocker leeresBlatt(RB_LeeresBlatt);
    if (DruckvorschauKonfig().Get_Medium() == 2)
        RB_Briefpapier->setChecked(true);
    else
        RB_LeeresBlatt->setChecked(true);
}

// Through a fresh settings object: the file's other key keeps what the file holds.
void TDlg_Druckvorschau::WriteSetting(uint8_t TDruckvorschauData::*setting) const
{
    // The member pointer selects the one field copied from the in-memory settings; e.g.
    // &TDruckvorschauData::Medium copies only Medium.
    TINIDruckvorschauObject DruckvorschauINIObject(EinstellungDatei());
    DruckvorschauINIObject.DruckvorschauData.*setting = DruckvorschauKonfig().Data.*setting;
    DruckvorschauINIObject.Write_Settings();
}

// Only a change from the other medium counts; a stored medium that is neither stays as it is.
void TDlg_Druckvorschau::ChooseMedium(uint8_t from, uint8_t to)
{
    // E.g. a click on letter paper calls ChooseMedium(1, 2); with a stored 3 the click is undone:
    // ShowMedium checks the blank sheet again, and nothing is stored or laid out.
    if (DruckvorschauKonfig().Get_Medium() != from) {
        ShowMedium();
        return;
    }
    // The shared settings change first, because both the written file value and the layout read
    // them from there.
    DruckvorschauKonfig().Set_Medium(to);
    ShowMedium();
    WriteSetting(&TDruckvorschauData::Medium);
    Drucken_Rechnung();
}

void TDlg_Druckvorschau::RB_BriefpapierClick()
{
    ChooseMedium(1, 2);
}

void TDlg_Druckvorschau::RB_LeeresBlattClick()
{
    ChooseMedium(2, 1);
}

void TDlg_Druckvorschau::CHK_QRCodeDruckenClick()
{
    // Checked stores 1, unchecked 0; the layout prints the code only for 1.
    DruckvorschauKonfig().Set_QRCode(CHK_QRCodeDrucken->isChecked() ? 1 : 0);
    WriteSetting(&TDruckvorschauData::QRCode);
    // Lays out again so the preview shows the new choice at once.
    Drucken_Rechnung();
}
