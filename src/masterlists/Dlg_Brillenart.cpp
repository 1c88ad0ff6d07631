/*
 * Binds the shared master list editor to the spectacle types row.
 */
#include "Dlg_Brillenart.h"

#include "MasterListEditRow.h"

TDlg_Brillenart::TDlg_Brillenart(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::Brillenart)
{
}
