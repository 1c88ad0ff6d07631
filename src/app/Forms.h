/*
 * Keeps one pointer for each window of the program, the start window and its dialogs, each null
 * until that window is created. The main window's commands reach every dialog through Forms();
 * showModal and showModeless pass null ones by, but BTN_NeuerKundeClick and the shutdown questions
 * use Dlg_KundenEdit and Dlg_AuftragEdit directly.
 */
#pragma once

class TFRM_Main;
class TDlg_MandantEdit;
class TDlg_NummernkreisEdit;
class TDlg_Kundenliste;
class TDlg_KundenEdit;
class TDlg_KundenSuche;
class TDlg_DabaServerEdit;
class TDlg_Info;
class TDlg_AuftragEdit;
class TDlg_FassungHersteller;
class TDlg_GlasHersteller;
class TDlg_Brillenart;
class TDlg_Druckvorschau;
class TDlg_QRCode;
class TDlg_GlasBezeichnung;
class TDlg_GlasVerguetung;
class TDlg_FassungLinie;
class TDlg_FassungModell;
class TDlg_Personalisierung;

// The windows of the running program, each created once in a fixed order and alive until the end.
// A window not yet created is null.
struct TForms {
    TFRM_Main *FRM_Main = nullptr;
    TDlg_MandantEdit *Dlg_MandantEdit = nullptr;
    TDlg_NummernkreisEdit *Dlg_NummernkreisEdit = nullptr;
    TDlg_Kundenliste *Dlg_Kundenliste = nullptr;
    TDlg_KundenEdit *Dlg_KundenEdit = nullptr;
    TDlg_KundenSuche *Dlg_KundenSuche = nullptr;
    TDlg_DabaServerEdit *Dlg_DabaServerEdit = nullptr;
    TDlg_Info *Dlg_Info = nullptr;
    TDlg_AuftragEdit *Dlg_AuftragEdit = nullptr;
    TDlg_FassungHersteller *Dlg_FassungHersteller = nullptr;
    TDlg_GlasHersteller *Dlg_GlasHersteller = nullptr;
    TDlg_Brillenart *Dlg_Brillenart = nullptr;
    TDlg_Druckvorschau *Dlg_Druckvorschau = nullptr;
    TDlg_QRCode *Dlg_QRCode = nullptr;
    TDlg_GlasBezeichnung *Dlg_GlasBezeichnung = nullptr;
    TDlg_GlasVerguetung *Dlg_GlasVerguetung = nullptr;
    TDlg_FassungLinie *Dlg_FassungLinie = nullptr;
    TDlg_FassungModell *Dlg_FassungModell = nullptr;
    TDlg_Personalisierung *Dlg_Personalisierung = nullptr;
};

// Returns the shared set of window pointers that every caller reads and fills.
TForms &Forms();
