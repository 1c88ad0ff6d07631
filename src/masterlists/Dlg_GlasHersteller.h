#pragma once

#include "app/DialogBase.h"

// The editor of the lens makers list.
class TDlg_GlasHersteller : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_GlasHersteller(QWidget *parent = nullptr);
};
