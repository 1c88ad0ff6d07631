#pragma once

#include "Dlg_MasterListEdit.h"

// The editor of the lens coatings list.
class TDlg_GlasVerguetung : public TDlg_MasterListEdit {
    Q_OBJECT
public:
    explicit TDlg_GlasVerguetung(QWidget *parent = nullptr);
};
