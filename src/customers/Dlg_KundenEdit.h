#pragma once

#include "app/DialogBase.h"

// The customer dialog: one customer's data and orders.
class TDlg_KundenEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_KundenEdit(QWidget *parent = nullptr);
};
