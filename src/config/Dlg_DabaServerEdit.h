#pragma once

#include "app/DialogBase.h"

// The database server dialog: server name, port and database folder.
class TDlg_DabaServerEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_DabaServerEdit(QWidget *parent = nullptr);
};
