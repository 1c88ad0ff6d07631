#pragma once

#include "app/DialogBase.h"
#include "customers/KundenSucher.h"

#include <QPointer>
#include <functional>
#include <memory>

class FlatButton;

namespace Ui {
class TDlg_KundenSuche;
}

// "Kunden-Suche": finds a customer by the beginnings of surname, first name and town and hands over
// to the customer dialog (the typed texts matched) or to the customer list (only the first two
// characters of one text matched); otherwise it stays open and says "keine Suchergebnisse".
class TDlg_KundenSuche : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_KundenSuche(QWidget *parent = nullptr);
    ~TDlg_KundenSuche() override;

    TINIWindowsObject *KundenSucheINIWinObject() const { return placement(); }

    // The windows a search hands over to; the creation sequence provides them.
    void SetKundenEdit(QWidget *kundenEdit) { m_kundenEdit = kundenEdit; }
    void SetKundenliste(QWidget *kundenliste) { m_kundenliste = kundenliste; }
    // Whether a new customer waits unsaved in the customer dialog; a look-up would move it away, so the
    // search then refuses. Without a check nothing is pending.
    void SetNeuerKundeOffen(std::function<bool()> check) { m_neuerKundeOffen = std::move(check); }

private:
    void BTN_SuchenClick();
    void BTN_SchliessenClick();
    TKundenSuchErgebnis Suchen(const TKundenSuchTexte &texte);
    void Uebergeben(QWidget *window);

    std::unique_ptr<Ui::TDlg_KundenSuche> ui;
    FlatButton *BTN_Suchen;
    FlatButton *BTN_Schliessen;
    QPointer<QWidget> m_kundenEdit;
    QPointer<QWidget> m_kundenliste;
    std::function<bool()> m_neuerKundeOffen;
};
