/*
 * Binds the shared master list editor to the frame models row.
 */
#include "Dlg_FassungModell.h"

#include "MasterListEditRow.h"

TDlg_FassungModell::TDlg_FassungModell(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::FassungModell)
{
}
