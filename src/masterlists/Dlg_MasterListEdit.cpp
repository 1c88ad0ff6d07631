#include "Dlg_MasterListEdit.h"

#include "MasterListEditRow.h"
#include "platform/FlatButton.h"
#include "ui_Dlg_MasterListEdit.h"

TDlg_MasterListEdit::TDlg_MasterListEdit(QWidget *parent, const TMasterListEditRow &row)
    : TDialogBase(parent, QString::fromUtf8(row.caption), QSize(350, 331),
                  {row.placementFile(), QString::fromUtf8(row.section)}),
      m_row(row), ui(std::make_unique<Ui::TDlg_MasterListEdit>())
{
    ui->setupUi(addEditArea(QRect(10, 10, 330, 251)));
    const QString name = QString::fromUtf8(row.controlName);
    ui->ED_Eintrag->setObjectName(QStringLiteral("ED_") + name);
    ui->LBX_Liste->setObjectName(QStringLiteral("LBX_") + name);
    ui->LBX_Liste->setAccessibleName(windowTitle());
    ui->LBL_Eingabe->setText(QString::fromUtf8(row.prompt));

    BTN_Speichern =
        addBottomButton(QStringLiteral("BTN_Speichern"), QStringLiteral("Speichern"), QRect(10, 10, 160, 40));
    BTN_Schliessen = addCloseButton(QRect(180, 10, 160, 40));
    disableListEditing();
}

TDlg_MasterListEdit::~TDlg_MasterListEdit() = default;

void TDlg_MasterListEdit::disableListEditing()
{
    // Taking over, deleting, moving and saving have no handlers yet; a button that does nothing
    // stays disabled until its handler is there.
    const std::initializer_list<QWidget *> buttons{ui->BTN_Uebernehmen, ui->BTN_Loeschen, ui->BTN_UP,
                                                   ui->BTN_DN, BTN_Speichern};
    for (QWidget *button : buttons)
        button->setEnabled(false);
}
