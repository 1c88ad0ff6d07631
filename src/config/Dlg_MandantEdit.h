#pragma once

#include "app/DialogBase.h"

#include <array>
#include <cstdint>
#include <memory>

class FlatButton;
class QLineEdit;

namespace Ui {
class TDlg_MandantEdit;
}

// "Stammdaten": edits the company's name, owner, address and contact fields and writes the whole
// company record back to its section of the company INI file.
class TDlg_MandantEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_MandantEdit(QWidget *parent = nullptr);
    ~TDlg_MandantEdit() override;

    TINIWindowsObject *MandantEditINIWinObject() const { return placement(); }

    // The company number taken when the dialog was shown; the save writes to this number.
    uint8_t Mandantennummer = 1;

signals:
    // The save has put the edits into the company's data, before writing its file: whatever becomes
    // of the file, the data in use are the new ones.
    void MandantGeaendert();

protected:
    void FormShow() override;

private:
    void BTN_MandantSpeichernClick();
    void BTN_SchliessenClick();
    std::array<QLineEdit *, 11> edits() const;

    std::unique_ptr<Ui::TDlg_MandantEdit> ui;
    FlatButton *BTN_MandantSpeichern;
    FlatButton *BTN_Schliessen;
};
