/*
 * Binds the shared master list editor to the frame makers row.
 */
#include "Dlg_FassungHersteller.h"

#include "MasterListEditRow.h"

TDlg_FassungHersteller::TDlg_FassungHersteller(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::FassungHersteller)
{
}
