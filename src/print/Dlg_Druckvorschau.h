#pragma once

#include "app/DialogBase.h"

// The print preview of the order sheet.
class TDlg_Druckvorschau : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Druckvorschau(QWidget *parent = nullptr);
};
