#pragma once

#include "app/DialogBase.h"

// The customer search by name, first name and place.
class TDlg_KundenSuche : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_KundenSuche(QWidget *parent = nullptr);
};
