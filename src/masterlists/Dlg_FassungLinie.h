#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the frame lines list.
class TDlg_FassungLinie : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_FassungLinie(QWidget *parent = nullptr);
};
