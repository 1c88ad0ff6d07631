#pragma once

#include "app/DialogBase.h"

// The editor of the lens coatings list.
class TDlg_GlasVerguetung : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_GlasVerguetung(QWidget *parent = nullptr);
};
