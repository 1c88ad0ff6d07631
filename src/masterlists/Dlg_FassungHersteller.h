#pragma once

#include "app/DialogBase.h"

// The editor of the frame makers list.
class TDlg_FassungHersteller : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_FassungHersteller(QWidget *parent = nullptr);
};
