#include "Dlg_MasterListEdit.h"

#include "MasterListEditRow.h"
#include "app/Meldung.h"
#include "platform/AppError.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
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

    connect(ui->BTN_Uebernehmen, &QPushButton::clicked, this, Guarded([this] { BTN_UebernehmenClick(); }));
    connect(ui->BTN_Loeschen, &QPushButton::clicked, this, Guarded([this] { BTN_LoeschenClick(); }));
    connect(ui->BTN_UP, &QToolButton::clicked, this, Guarded([this] { BTN_UPClick(); }));
    connect(ui->BTN_DN, &QToolButton::clicked, this, Guarded([this] { BTN_DNClick(); }));
    connect(BTN_Speichern, &FlatButton::clicked, this, Guarded([this] { BTN_SpeichernClick(); }));
}

TDlg_MasterListEdit::~TDlg_MasterListEdit() = default;

TMasterList *TDlg_MasterListEdit::liste() const
{
    // The lists live from the start-up to the main window's end.
    return (MasterLists().*m_row.list).get();
}

int TDlg_MasterListEdit::auswahl() const
{
    const QModelIndexList selected = ui->LBX_Liste->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Shows the working copy; the entry at the position is selected, none for -1.
void TDlg_MasterListEdit::zeigen(int selected)
{
    ui->LBX_Liste->clear();
    ui->LBX_Liste->addItems(m_bearbeitung.Eintraege());
    if (selected >= 0)
        ui->LBX_Liste->setCurrentRow(selected);
}

void TDlg_MasterListEdit::FormShow()
{
    m_bearbeitung.Fuellen(liste());
    zeigen(-1);
    ui->ED_Eintrag->setFocus();
}

void TDlg_MasterListEdit::BTN_UebernehmenClick()
{
    if (ui->ED_Eintrag->text().isEmpty())
        return;
    const int selected = auswahl();
    if (m_bearbeitung.Uebernehmen(ui->ED_Eintrag->text()))
        zeigen(selected);
    ui->ED_Eintrag->clear();
}

void TDlg_MasterListEdit::BTN_LoeschenClick()
{
    const int selected = auswahl();
    if (selected < 0)
        return;
    m_bearbeitung.Loeschen(selected);
    zeigen(-1);
}

void TDlg_MasterListEdit::BTN_UPClick()
{
    zeigen(m_bearbeitung.NachOben(auswahl()));
}

void TDlg_MasterListEdit::BTN_DNClick()
{
    zeigen(m_bearbeitung.NachUnten(auswahl()));
}

// A list file that cannot be written is reported, and the editor keeps its entries as unsaved: closing
// asks again, and a failed save on closing keeps the editor open. A file that could not be read at
// the start is never overwritten, so its entries are not lost either.
void TDlg_MasterListEdit::BTN_SpeichernClick()
{
    m_bearbeitung.Speichern(liste());
}

void TDlg_MasterListEdit::FormClose()
{
    if (!m_bearbeitung.AnzahlGeaendert())
        return;
    if (Meldung_Frage(this, TMsgDlgType::mtInformation, QString::fromUtf8(m_row.saveQuestion))) {
        BTN_SpeichernClick();
        return;
    }
    try {
        TListenBearbeitung::Neuladen(liste());
    } catch (const AppError &) {
        // The list stays as it was; the editor never put its copy into it.
    }
}
