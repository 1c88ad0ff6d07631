#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the lens designations list.
class TDlg_GlasBezeichnung : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_GlasBezeichnung(QWidget *parent = nullptr);
};
