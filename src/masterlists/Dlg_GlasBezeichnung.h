#pragma once

#include "app/DialogBase.h"

// The editor of the lens designations list.
class TDlg_GlasBezeichnung : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_GlasBezeichnung(QWidget *parent = nullptr);
};
