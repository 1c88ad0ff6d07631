#pragma once

#include "app/DialogBase.h"

// The personalisation dialog: the user name the passport is issued under.
class TDlg_Personalisierung : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Personalisierung(QWidget *parent = nullptr);
};
