#pragma once

#include "app/DialogBase.h"

#include <memory>

class FlatButton;

namespace Ui {
class TDlg_Personalisierung;
}

// "Personalisierung": the user name the spectacle passport is issued under. Saving changes the
// environment at once, so the next passport text uses it, and writes the main INI.
class TDlg_Personalisierung : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Personalisierung(QWidget *parent = nullptr);
    ~TDlg_Personalisierung() override;

    TINIWindowsObject *PersonalINIWinObject() const { return placement(); }

protected:
    void FormShow() override;

private:
    void BTN_SpeichernClick();
    void BTN_SchliessenClick();

    std::unique_ptr<Ui::TDlg_Personalisierung> ui;
    FlatButton *BTN_Speichern;
    FlatButton *BTN_Schliessen;
};
