/*
 * Binds the shared master list editor to the lens makers row.
 */
#include "Dlg_GlasHersteller.h"

#include "MasterListEditRow.h"

TDlg_GlasHersteller::TDlg_GlasHersteller(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::GlasHersteller)
{
}
