/*
 * Searches the shared customer query by the beginnings of three texts and, by the kind of match,
 * hands over to the customer dialog or the customer list, or shows the no-result label. The target
 * windows and the check for a pending new customer are set from outside. The search itself is run
 * by TKundenSucher on the customer query, whose current row the other windows show.
 */
#include "Dlg_KundenSuche.h"

#include "app/Meldung.h"
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "platform/BusyCursor.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
#include "ui_Dlg_KundenSuche.h"

#include <QScopeGuard>

TDlg_KundenSuche::TDlg_KundenSuche(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Kunden-Suche"), QSize(350, 201),
                  {TAppEnvironment::Get_KundenINIDateiname(), QStringLiteral("SettingsKundenSuche"), false}),
      ui(std::make_unique<Ui::TDlg_KundenSuche>())
{
    ui->setupUi(addEditArea(QRect(10, 10, 330, 128)));
    ui->LBL_keinergebnis->hide();
    ui->AI_ActInd->hide();
    BTN_Suchen =
        addBottomButton(QStringLiteral("BTN_Suchen"), QStringLiteral("Suchen"), QRect(10, 10, 160, 40));
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(180, 10, 160, 40));
    // The boxes keep the focus when a button is clicked.
    BTN_Suchen->setFocusPolicy(Qt::NoFocus);
    BTN_Schliessen->setFocusPolicy(Qt::NoFocus);
    connect(BTN_Suchen, &FlatButton::clicked, this, Guarded([this] { BTN_SuchenClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

TDlg_KundenSuche::~TDlg_KundenSuche() = default;

void TDlg_KundenSuche::BTN_SuchenClick()
{
    const TKundenSuchTexte texte{ui->ED_Name->text(), ui->ED_Vorname->text(), ui->ED_Ort->text()};
    // The refusal needs some typed text, a set check and a true answer from that check; empty
    // boxes skip the check.
    if (!texte.Leer() && m_neuerKundeOffen && m_neuerKundeOffen()) {
        Meldung_Info(this, QStringLiteral("Zuerst Kundendaten speichern!"));
        return;
    }
    // Hidden before each search, so that an earlier no-result does not linger.
    ui->LBL_keinergebnis->hide();
    switch (Suchen(texte)) {
    case TKundenSuchErgebnis::Voll:
        Uebergeben(m_kundenEdit);
        break;
    case TKundenSuchErgebnis::Aehnlich:
        Uebergeben(m_kundenliste);
        break;
    case TKundenSuchErgebnis::Keiner:
        ui->LBL_keinergebnis->show();
        break;
    }
}

// The indicator runs, and the pointer shows busy, while the search runs.
TKundenSuchErgebnis TDlg_KundenSuche::Suchen(const TKundenSuchTexte &texte)
{
    ui->AI_ActInd->show();
    ui->AI_ActInd->repaint();
    const TBusyCursor busy;
    // The guard hides the indicator also when the search raises; it is destroyed before busy, so
    // the indicator goes first.
    const auto stop = qScopeGuard([this] { ui->AI_ActInd->hide(); });
    return TKundenSucher(Daba().kunden_query).Suchen(texte);
}

// An open window keeps its place and stays behind: it shows the new current customer through the
// shared cursor anyway.
void TDlg_KundenSuche::Uebergeben(QWidget *window)
{
    // A target that was never set, or is already destroyed, is skipped, and the search window
    // still closes.
    if (window && !window->isVisible())
        window->show();
    ui->LBL_keinergebnis->hide();
    close();
}

void TDlg_KundenSuche::BTN_SchliessenClick()
{
    ui->LBL_keinergebnis->hide();
    close();
}
