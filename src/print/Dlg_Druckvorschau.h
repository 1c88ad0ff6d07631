#pragma once

#include "app/DialogBase.h"
#include "config/DruckvorschauData.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>

class FlatButton;
class QCheckBox;
class QFrame;
class QRadioButton;
class QSplitter;
class QToolBar;
class QToolButton;
class TPrintPreview;

namespace Ui {
class TDlg_Druckvorschau;
}

// "Druckvorschau": the order sheet of the current order as it will be printed, with the choice of
// paper and of the passport code. Created once, shown without blocking the other windows, hidden on
// close; it lays the sheet out anew each time it becomes active.
class TDlg_Druckvorschau : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Druckvorschau(QWidget *parent = nullptr);
    ~TDlg_Druckvorschau() override;

    TINIWindowsObject *DruckvorschauINIWinObject() const { return placement(); }

    // Before an order's sheet is shown: no thumbnails, both choice panels, and the stored medium and
    // QR choice checked; checking runs the control's handler as a click does.
    void Auswahl_Vorbereiten();
    // Lays out the order sheet of the current order; raises AppError.
    void Drucken_Rechnung();

    // The page less 10 mm on every side, as the last layout found it.
    QRect PageBoundsAfterMargin;
    // What the window lays out: 2, the order sheet, is the only mode.
    uint8_t Drucken_Modus = 2;
    // The passport code, one pixel per module; the order dialog fills it.
    QImage QRCodeBitmap;

protected:
    void FormClose() override;
    void changeEvent(QEvent *event) override;

private:
    void AddBottomButtons();
    void AddToolBar();
    void AddPreview();
    QToolButton *AddToolButton(const QString &name, const QString &hint, const QIcon &icon);
    void AddChoices();
    void Connect();
    void FormActivate();
    void ShowMedium();
    void ChooseMedium(uint8_t from, uint8_t to);
    void WriteSetting(uint8_t TDruckvorschauData::*setting) const;

    void BTN_DruckenClick();
    void BTN_DruckerkonfigClick();
    void BTN_SchliessenClick();
    void TB_ZoomInClick();
    void TB_ZoomOutClick();
    void TB_ZoomOrgClick();
    void PrintPreviewZoomChange();
    void RB_BriefpapierClick();
    void RB_LeeresBlattClick();
    void CHK_QRCodeDruckenClick();

    FlatButton *BTN_Drucken;
    FlatButton *BTN_Druckerkonfig;
    FlatButton *BTN_Schliessen;
    QToolBar *PP_ToolBar;
    QToolButton *TB_ZoomIn;
    QToolButton *TB_ZoomOut;
    QToolButton *TB_ZoomOrg;
    std::unique_ptr<Ui::TDlg_Druckvorschau> ui;
    QFrame *PN_AuswahlPapier;
    QRadioButton *RB_LeeresBlatt;
    QRadioButton *RB_Briefpapier;
    QFrame *PN_QRCodeAuswahl;
    QCheckBox *CHK_QRCodeDrucken;
    QWidget *ThumbnailPreview;
    QSplitter *Splitter;
    TPrintPreview *PrintPreview;
    // The layout of an activation failed and its error box took the focus: the activation that
    // follows the box is the return from it and does not lay out again.
    bool m_layoutFailed = false;
};
