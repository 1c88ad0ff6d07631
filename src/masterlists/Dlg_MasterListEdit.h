#pragma once

#include "ListenBearbeitung.h"
#include "app/DialogBase.h"

#include <memory>

class FlatButton;
class TMasterList;
struct TMasterListEditRow;

namespace Ui {
class TDlg_MasterListEdit;
}

// The editor of one master list: an entry box to type a new entry, the list with buttons to take
// the entry over, delete an entry and move it up or down, and "Speichern" to write the list to its
// file. The seven editors share this form; their row gives caption, prompt, control names, list,
// placement and save question. Each showing edits a fresh copy of the list.
class TDlg_MasterListEdit : public TDialogBase {
    Q_OBJECT
public:
    TDlg_MasterListEdit(QWidget *parent, const TMasterListEditRow &row);
    ~TDlg_MasterListEdit() override;

    const TMasterListEditRow &row() const { return m_row; }
    int StartCount() const { return m_bearbeitung.StartCount(); }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void BTN_UebernehmenClick();
    void BTN_LoeschenClick();
    void BTN_UPClick();
    void BTN_DNClick();
    void BTN_SpeichernClick();

    TMasterList *liste() const;
    int auswahl() const;
    void zeigen(int selected);

    const TMasterListEditRow &m_row;
    std::unique_ptr<Ui::TDlg_MasterListEdit> ui;
    FlatButton *BTN_Speichern;
    FlatButton *BTN_Schliessen;
    TListenBearbeitung m_bearbeitung;
};
