#pragma once

#include "app/DialogBase.h"

#include <QPointer>
#include <memory>

class FlatButton;
class QPainter;
class QStyleOptionViewItem;
class TDataField;
class TDataset;
class TDlg_AuftragEdit;

namespace Ui {
class TDlg_KundenEdit;
}

// "Kundendaten bearbeiten": the current customer of the shared customer cursor with its orders.
// The dialog holds no customer of its own; whoever moves the cursor decides what it shows.
class TDlg_KundenEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_KundenEdit(QWidget *parent = nullptr);
    ~TDlg_KundenEdit() override;

    TINIWindowsObject *KundenEditINIWinObject() const { return placement(); }

    // Brings the customer counter to the lowest positive number that no loaded customer has.
    void Check_NextKundennummer();
    // Inserts a new customer with its defaults; the orders show nothing until it is saved.
    void Init_NeuerKunde();
    // Saves the current customer; the main window's close calls it for unsaved customer data.
    void BTN_KundeSpeichernClick();
    // The same after a Yes to the save question of a close: a customer without a name is stored as
    // "Mustermann". The main window's shutdown runs it too.
    void Kunde_Speichern_Mustermann();
    // Asks over the asking window, then deletes the current customer (a pending new one is only
    // dropped); the customer's orders stay.
    void Kunde_Loeschen(const QWidget *asking);

    // A new customer row is pending; the customer list reads and resets it.
    bool neuerkunde = false;
    // Sets neuerkunde and keeps the order source disabled while it is true.
    void SetNeuerKunde(bool neu);

    // The order dialog, set by the creation sequence.
    TDlg_AuftragEdit *AuftragEdit = nullptr;
    // The order dialog; raises when the creation sequence has not set it.
    TDlg_AuftragEdit &Auftragdialog() const;

protected:
    void FormClose() override;

private:
    void BindControls();
    void AddButtons();
    FlatButton *AddGridButton(const QString &name, const QString &caption, const QRect &geometry);
    void BTN_NeuerKundeClick();
    void BTN_KundeLoeschenClick();
    void BTN_NeuerAuftragClick();
    void BTN_AuftragBearbeitenClick();
    void DB_AuftragGridDblClick();
    void DB_AuftragGridDrawColumnCell(QPainter *painter, QStyleOptionViewItem &option, int row,
                                      const TDataField &field);
    void BTN_SchliessenClick();
    bool KundeGeaendert() const;
    void NeuerKundeVerwerfen();
    void AuftragZeigen();

    std::unique_ptr<Ui::TDlg_KundenEdit> ui;
    FlatButton *BTN_NeuerKunde;
    FlatButton *BTN_KundeSpeichern;
    FlatButton *BTN_KundeLoeschen;
    FlatButton *BTN_Schliessen;
    FlatButton *BTN_AuftragBearbeiten;
    FlatButton *BTN_NeuerAuftrag;
    // The customer query whose empty-form typing this dialog turns into a new customer.
    QPointer<TDataset> m_kunden;
};
