/*
 * Binds the shared master list editor to the frame lines row.
 */
#include "Dlg_FassungLinie.h"

#include "MasterListEditRow.h"

TDlg_FassungLinie::TDlg_FassungLinie(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::FassungLinie)
{
}
