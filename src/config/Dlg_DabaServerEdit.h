#pragma once

#include "app/DialogBase.h"

#include <memory>

class FlatButton;

namespace Ui {
class TDlg_DabaServerEdit;
}

// "Datenbankserver": the server name, the port and the database folder on the server. Saving changes
// the environment at once and writes the main INI; the database connection follows at the next start.
class TDlg_DabaServerEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_DabaServerEdit(QWidget *parent = nullptr);
    ~TDlg_DabaServerEdit() override;

    TINIWindowsObject *DabaServerINIWinObject() const { return placement(); }

protected:
    void FormShow() override;

private:
    void BTN_SpeichernClick();
    void BTN_SchliessenClick();

    std::unique_ptr<Ui::TDlg_DabaServerEdit> ui;
    FlatButton *BTN_Speichern;
    FlatButton *BTN_Schliessen;
};
