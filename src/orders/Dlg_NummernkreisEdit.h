#pragma once

#include "app/DialogBase.h"

// The number range dialog: shows and sets the next customer and order numbers.
class TDlg_NummernkreisEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_NummernkreisEdit(QWidget *parent = nullptr);
};
