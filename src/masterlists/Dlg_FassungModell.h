#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the frame models list.
class TDlg_FassungModell : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_FassungModell(QWidget *parent = nullptr);
};
