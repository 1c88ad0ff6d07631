#pragma once

#include "app/DialogBase.h"
#include "orders/Glaswerte.h"

#include <QPointer>
#include <memory>
#include <vector>

class FlatButton;
class QLineEdit;
class TDBComboBox;
class TDlg_Druckvorschau;
class TDlg_QRCode;
class TMasterList;

namespace Ui {
class TDlg_AuftragEdit;
}

// "Brillenauftrag bearbeiten": the current order of the shared order cursor, that is the order chosen
// in the customer dialog, or a new order being taken. The dialog holds no order of its own.
class TDataset;

class TDlg_AuftragEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_AuftragEdit(QWidget *parent = nullptr);
    ~TDlg_AuftragEdit() override;

    TINIWindowsObject *AuftragEditINIWinObject() const { return placement(); }

    // Inserts a new order for the current customer (unless one is pending) and shows the dialog.
    void Start_NeuerAuftrag();
    // Saves the current order; the main window's shutdown calls it for unsaved order data.
    void BTN_AuftragSpeichernClick();
    void BTN_AuftragLoeschenClick();
    void BTN_QRCodeClick();
    void BTN_DruckenClick();
    void BTN_SchliessenClick();
    void BTN_ZylinderClick();
    void BTN_GlaswerteUebernehmenClick();

    // The passport text of the current order, as the QR code carries it.
    QString Make_BrillenpassText() const;

    // The order counter to the next free order number.
    void Check_NextAuftragsnummer();
    // The record shown has no number: it becomes a new numbered order with the values it holds.
    void Auftrag_Neu_Anlegen();

    void Init_Glaswerte();
    void Fill_Glaswerte();
    void Get_Glaswerte();
    // Remembers the refraction values of the current customer's last order.
    void Glaswerte_Aus_Kundenauftrag_Laden();

    // The current order was inserted as a new order and is not saved yet.
    bool neuerauftrag = false;
    bool glaswertevorhanden = false;
    typGlaswerte Glaswerte;

    // The QR window, set by the creation sequence.
    TDlg_QRCode *QRCode = nullptr;
    // The print preview, set by the creation sequence.
    TDlg_Druckvorschau *Druckvorschau = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void AddButtons();
    void BindControls();
    void BindSelectionFields();
    void ColourSigns();
    void FillSelectionFields();
    void ListeErweitern(TDBComboBox *box, TMasterList &list, const std::vector<TDBComboBox *> &boxes);
    void GlaswerteButtonZeigen(bool zeigen);
    bool AuftragGeaendert() const;
    void NeuenAuftragVerwerfen();
    void NachVerschiebungGespeichert();
    void BeiVerschiebungPosten();
    void GenommenMelden(int genommen);

    QPointer<TDataset> m_auftraege;
    // The number a move had to take in place of the one another workstation used meanwhile; 0 for none.
    int m_beiVerschiebungGenommen = 0;
    void DBED_Change(QLineEdit *edit);

    std::unique_ptr<Ui::TDlg_AuftragEdit> ui;
    FlatButton *BTN_AuftragSpeichern;
    FlatButton *BTN_AuftragLoeschen;
    FlatButton *BTN_QRCode;
    FlatButton *BTN_Drucken;
    FlatButton *BTN_Schliessen;
    FlatButton *BTN_Zylinder;
    FlatButton *BTN_GlaswerteUebernehmen;
};
