/*
 * Binds the shared master list editor to the lens designations row.
 */
#include "Dlg_GlasBezeichnung.h"

#include "MasterListEditRow.h"

TDlg_GlasBezeichnung::TDlg_GlasBezeichnung(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::GlasBezeichnung)
{
}
