#pragma once

#include "app/DialogBase.h"

// The editor of the frame lines list.
class TDlg_FassungLinie : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_FassungLinie(QWidget *parent = nullptr);
};
