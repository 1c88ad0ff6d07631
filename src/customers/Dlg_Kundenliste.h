#pragma once

#include "app/DialogBase.h"

#include <functional>
#include <memory>

class FlatButton;
class QPainter;
class QStyleOptionViewItem;
class TDataField;
class TDlg_KundenEdit;

namespace Ui {
class TDlg_Kundenliste;
}

// "Kundenliste": every customer of the shared customer cursor in one grid, re-sortable by any column
// and searchable by surname and first name; the commands act on the current customer.
class TDlg_Kundenliste : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_Kundenliste(QWidget *parent = nullptr);
    ~TDlg_Kundenliste() override;

    TINIWindowsObject *KundenlisteINIWinObject() const { return placement(); }

    // The customer dialog, set by the creation sequence.
    TDlg_KundenEdit *KundenEdit = nullptr;
    // Whether a new customer waits unsaved in the customer dialog; every move of the cursor to another
    // row is then refused. Without a check nothing is pending.
    void SetNeuerKundeOffen(std::function<bool()> check) { m_neuerKundeOffen = std::move(check); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BindGrid();
    void AddButtons();
    void ConnectSearch();
    void KeepBarsWhole();
    void DB_KundenlisteGridTitleClick(int column);
    void DB_KundenlisteGridDblClick();
    void DB_KundenlisteGridDrawColumnCell(QPainter *painter, QStyleOptionViewItem &option, int row,
                                          const TDataField &field);
    void SB_NameInvokeSearch();
    void SB_VornameInvokeSearch();
    void Suchen();
    void BTN_NeuerKundeClick();
    void BTN_KundeBearbeitenClick();
    void BTN_KundeLoeschenClick();
    void BTN_NeuerAuftragClick();
    void BTN_SchliessenClick();
    void Kunden_NeuLesen();
    // Refuses with a message while a new customer is pending; true when the cursor may move.
    bool DarfWechseln();
    bool KundeGeaendert() const;
    TDlg_KundenEdit &Kundendialog() const;
    void KundendialogZeigen();

    std::unique_ptr<Ui::TDlg_Kundenliste> ui;
    FlatButton *BTN_NeuerKunde;
    FlatButton *BTN_KundeBearbeiten;
    FlatButton *BTN_KundeLoeschen;
    FlatButton *BTN_NeuerAuftrag;
    FlatButton *BTN_Schliessen;
    std::function<bool()> m_neuerKundeOffen;
};
