#pragma once

#include "app/DialogBase.h"

// The customer list: all customers, sortable and searchable by name.
class TDlg_Kundenliste : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Kundenliste(QWidget *parent = nullptr);
};
