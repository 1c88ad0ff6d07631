#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the spectacle types list.
class TDlg_Brillenart : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_Brillenart(QWidget *parent = nullptr);
};
