#pragma once

#include "app/DialogBase.h"

// The order dialog: one spectacle order of the current customer.
class TDlg_AuftragEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_AuftragEdit(QWidget *parent = nullptr);
};
