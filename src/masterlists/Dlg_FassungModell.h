#pragma once

#include "app/DialogBase.h"

// The editor of the frame models list.
class TDlg_FassungModell : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_FassungModell(QWidget *parent = nullptr);
};
