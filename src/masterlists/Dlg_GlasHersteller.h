#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the lens makers list.
class TDlg_GlasHersteller : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_GlasHersteller(QWidget *parent = nullptr);
};
