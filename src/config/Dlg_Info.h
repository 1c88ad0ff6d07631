#pragma once

#include "app/DialogBase.h"

#include <QPixmap>
#include <memory>

class FlatButton;

namespace Ui {
class TDlg_Info;
}

// "Info": the program's picture, name and version, its rights notice, maker, web and e-mail address.
// Fixed texts only; nothing is read at run time.
class TDlg_Info : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Info(QWidget *parent = nullptr);
    ~TDlg_Info() override;

    TINIWindowsObject *InfoINIWinObject() const { return placement(); }

    // The program's picture, a pair of spectacles, drawn at the given edge length.
    static QPixmap ProgrammBild(int size);

private:
    void BTN_SchliessenClick();

    std::unique_ptr<Ui::TDlg_Info> ui;
    FlatButton *BTN_Schliessen;
};
