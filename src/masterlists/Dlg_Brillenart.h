#pragma once

#include "app/DialogBase.h"

// The editor of the spectacle types list.
class TDlg_Brillenart : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Brillenart(QWidget *parent = nullptr);
};
