#pragma once

#include "app/DialogBase.h"

// The information box: program name and version.
class TDlg_Info : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Info(QWidget *parent = nullptr);
};
