#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the frame makers list.
class TDlg_FassungHersteller : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_FassungHersteller(QWidget *parent = nullptr);
};
