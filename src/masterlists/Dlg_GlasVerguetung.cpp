/*
 * Binds the shared master list editor to the lens coatings row.
 */
#include "Dlg_GlasVerguetung.h"

#include "MasterListEditRow.h"

TDlg_GlasVerguetung::TDlg_GlasVerguetung(QWidget *parent)
    : TDlg_MasterListEdit(parent, MasterListEditRows::GlasVerguetung)
{
}
