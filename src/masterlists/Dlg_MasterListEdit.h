#pragma once

#include "app/DialogBase.h"

#include <memory>

class FlatButton;
struct TMasterListEditRow;

namespace Ui {
class TDlg_MasterListEdit;
}

// The editor of one master list: an entry box to type a new entry, the list with buttons to take
// the entry over, delete an entry and move it up or down, and "Speichern" to write the list to its
// file. The seven editors share this form; their row gives caption, prompt, control names, list,
// placement and save question.
class TDlg_MasterListEdit : public TDialogBase {
    Q_OBJECT
public:
    TDlg_MasterListEdit(QWidget *parent, const TMasterListEditRow &row);
    ~TDlg_MasterListEdit() override;

    const TMasterListEditRow &row() const { return m_row; }

private:
    void disableListEditing();

    const TMasterListEditRow &m_row;
    std::unique_ptr<Ui::TDlg_MasterListEdit> ui;
    FlatButton *BTN_Speichern;
    FlatButton *BTN_Schliessen;
};
