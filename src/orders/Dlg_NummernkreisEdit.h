#pragma once

#include "app/DialogBase.h"

#include <memory>

class FlatButton;

namespace Ui {
class TDlg_NummernkreisEdit;
}

// "Nummernkreisverwaltung": shows and sets the next customer and order numbers. The values are not
// checked against the database; a number in use is skipped when it is next taken.
class TDlg_NummernkreisEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_NummernkreisEdit(QWidget *parent = nullptr);
    ~TDlg_NummernkreisEdit() override;

    TINIWindowsObject *NummernkreisINIWinObject() const { return placement(); }

protected:
    void FormShow() override;

private:
    void BTN_SpeichernClick();
    void BTN_SchliessenClick();

    std::unique_ptr<Ui::TDlg_NummernkreisEdit> ui;
    FlatButton *BTN_Speichern;
    FlatButton *BTN_Schliessen;
};
