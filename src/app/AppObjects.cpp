/*
 * Builds the application's object set and tears it down again. The data module comes first, then
 * the image module and the main window, then the recovery journal, then every dialog with the main
 * window as parent. The dialogs that hand over to each other are given direct pointers to one
 * another. The TForms singleton holds raw pointers to all of these windows. The destructor deletes
 * the windows before the image module, journal and data module.
 */
#include "AppObjects.h"

#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "app/ImageModule.h"
#include "config/Dlg_DabaServerEdit.h"
#include "config/Dlg_Info.h"
#include "config/Dlg_MandantEdit.h"
#include "config/Dlg_Personalisierung.h"
#include "customers/Dlg_KundenEdit.h"
#include "customers/Dlg_KundenSuche.h"
#include "customers/Dlg_Kundenliste.h"
#include "data/Daba.h"
#include "data/EingabeJournal.h"
#include "masterlists/Dlg_Brillenart.h"
#include "masterlists/Dlg_FassungHersteller.h"
#include "masterlists/Dlg_FassungLinie.h"
#include "masterlists/Dlg_FassungModell.h"
#include "masterlists/Dlg_GlasBezeichnung.h"
#include "masterlists/Dlg_GlasHersteller.h"
#include "masterlists/Dlg_GlasVerguetung.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Dlg_NummernkreisEdit.h"
#include "print/Dlg_Druckvorschau.h"
#include "qr/Dlg_QRCode.h"

// A function-local static, created on first use. It holds plain pointers only, and the destructor
// below resets it to empty.
TForms &Forms()
{
    static TForms forms;
    return forms;
}

TAppObjects::TAppObjects() : m_daba(std::make_unique<TDaba>())
{
    SetImageModule(new TImageModule);
    TForms &f = Forms();
    // Created before the journal, because the journal's file name comes from the main window's
    // company number.
    f.FRM_Main = new TFRM_Main;
    m_journal = std::make_unique<TEingabeJournal>(m_daba->kunden_query, m_daba->auftrag_query,
                                                  TEingabeJournal::Dateiname(f.FRM_Main->mandantnummer()));
    // Every dialog is a child of the main window, so deleting the main window also deletes all of
    // them.
    QWidget *owner = f.FRM_Main;
    f.Dlg_MandantEdit = new TDlg_MandantEdit(owner);
    f.Dlg_NummernkreisEdit = new TDlg_NummernkreisEdit(owner);
    f.Dlg_Kundenliste = new TDlg_Kundenliste(owner);
    f.Dlg_KundenEdit = new TDlg_KundenEdit(owner);
    f.Dlg_KundenSuche = new TDlg_KundenSuche(owner);
    f.Dlg_DabaServerEdit = new TDlg_DabaServerEdit(owner);
    f.Dlg_Info = new TDlg_Info(owner);
    f.Dlg_AuftragEdit = new TDlg_AuftragEdit(owner);
    f.Dlg_FassungHersteller = new TDlg_FassungHersteller(owner);
    f.Dlg_GlasHersteller = new TDlg_GlasHersteller(owner);
    f.Dlg_Brillenart = new TDlg_Brillenart(owner);
    f.Dlg_Druckvorschau = new TDlg_Druckvorschau(owner);
    f.Dlg_QRCode = new TDlg_QRCode(owner);
    f.Dlg_GlasBezeichnung = new TDlg_GlasBezeichnung(owner);
    f.Dlg_GlasVerguetung = new TDlg_GlasVerguetung(owner);
    f.Dlg_FassungLinie = new TDlg_FassungLinie(owner);
    f.Dlg_FassungModell = new TDlg_FassungModell(owner);
    f.Dlg_Personalisierung = new TDlg_Personalisierung(owner);

    // The windows that hand over to each other learn of each other here, not through Forms().
    f.Dlg_KundenEdit->AuftragEdit = f.Dlg_AuftragEdit;
    f.Dlg_AuftragEdit->QRCode = f.Dlg_QRCode;
    f.Dlg_AuftragEdit->Druckvorschau = f.Dlg_Druckvorschau;
    f.Dlg_Kundenliste->KundenEdit = f.Dlg_KundenEdit;
    // The lambda reads neuerkunde each time it is called, so it always reports the edit dialog's
    // current state.
    f.Dlg_Kundenliste->SetNeuerKundeOffen([kundenEdit = f.Dlg_KundenEdit] { return kundenEdit->neuerkunde; });
    f.Dlg_KundenSuche->SetKundenEdit(f.Dlg_KundenEdit);
    f.Dlg_KundenSuche->SetKundenliste(f.Dlg_Kundenliste);
    f.Dlg_KundenSuche->SetNeuerKundeOffen([kundenEdit = f.Dlg_KundenEdit] { return kundenEdit->neuerkunde; });
    // The main window shows the company's data in use, also when their file could not be written.
    QObject::connect(f.Dlg_MandantEdit, &TDlg_MandantEdit::MandantGeaendert, f.FRM_Main,
                     &TFRM_Main::Show_Mandant);
}

TAppObjects::~TAppObjects()
{
    TForms &f = Forms();
    // The dialogs are the main window's children; destroying it destroys them, each writing its placement.
    delete f.FRM_Main;
    // Clears the pointers, which now point at deleted windows.
    f = TForms();
    // Deleted only after the windows, which may use it while they are being destroyed.
    delete ImageModule();
    SetImageModule(nullptr);
    // The journal was built on m_daba's queries, so it must go before the data module.
    m_journal.reset();
    m_daba.reset();
}
