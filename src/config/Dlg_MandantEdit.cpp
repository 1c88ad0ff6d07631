/*
 * Dialog that edits the current company's master data. FormShow copies the company number and
 * eleven text fields from Mandant() into the line edits. The save copies the edits back into that
 * data, emits MandantGeaendert, then writes the whole record to the company's section of the
 * company INI in the user's roaming folder. kFields and edits() pair fields with edits by
 * position.
 */
#include "Dlg_MandantEdit.h"

#include "config/AppEnvironment.h"
#include "config/INIMandantObject.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"
#include "ui_Dlg_MandantEdit.h"

namespace {

// The edited fields, in the order of the edits.
const std::array<QString TMandantData::*, 11> kFields{
    &TMandantData::Firma,   &TMandantData::Name,  &TMandantData::Vorname,  &TMandantData::Strasse,
    &TMandantData::Plz,     &TMandantData::Ort,   &TMandantData::Telefon,  &TMandantData::Mobil,
    &TMandantData::Telefax, &TMandantData::Email, &TMandantData::Internet,
};

} // namespace

TDlg_MandantEdit::TDlg_MandantEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Stammdaten"), QSize(389, 381),
                  {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsMandantEdit")}),
      ui(std::make_unique<Ui::TDlg_MandantEdit>())
{
    ui->setupUi(addEditArea(QRect(10, 10, 370, 308)));
    BTN_MandantSpeichern = addBottomButton(QStringLiteral("BTN_MandantSpeichern"),
                                           QStringLiteral("Speichern"), QRect(10, 10, 180, 40));
    BTN_Schliessen = addBottomButton(QStringLiteral("BTN_Schliessen"), QStringLiteral("Schliessen"),
                                     QRect(200, 10, 180, 40));
    connect(BTN_MandantSpeichern, &FlatButton::clicked, this,
            Guarded([this] { BTN_MandantSpeichernClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

TDlg_MandantEdit::~TDlg_MandantEdit() = default;

std::array<QLineEdit *, 11> TDlg_MandantEdit::edits() const
{
    // Must list the edits in exactly the order of kFields; the loops pair them by index, so
    // reordering one list alone would put one field's text into another field.
    return {ui->ED_Firma,   ui->ED_Name,  ui->ED_Vorname, ui->ED_Strasse, ui->ED_PLZ,     ui->ED_Ort,
            ui->ED_Telefon, ui->ED_Mobil, ui->ED_Telefax, ui->ED_Email,   ui->ED_Internet};
}

void TDlg_MandantEdit::FormShow()
{
    const TMandantData &data = Mandant().MandantData;
    // Kept for the save, which writes it back into the data and uses it as the INI section number.
    Mandantennummer = data.MandantNummer;
    const auto fields = edits();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(data.*kFields[i]);
    ui->ED_Firma->setFocus();
}

void TDlg_MandantEdit::BTN_MandantSpeichernClick()
{
    TMandantData &data = Mandant().MandantData;
    data.MandantNummer = Mandantennummer;
    const auto fields = edits();
    for (size_t i = 0; i < fields.size(); ++i)
        data.*kFields[i] = fields[i]->text();
    // Emitted before the file is written, so listeners see the new data even if writing raises.
    emit MandantGeaendert();

    const TAppEnvironment &env = AppEnvironment();
    // The writer first reads its section, but its data is then replaced by the full current
    // record. Fields not shown here, such as bank, tax and remark, are therefore written from
    // Mandant()'s data, not from the file.
    TINIMandantObject MandantINIObject(env.AppDataPath() + env.Get_MandantINIDateiname(), Mandantennummer);
    MandantINIObject.MandantData = data;
    MandantINIObject.Write_Settings(Mandantennummer);
}

void TDlg_MandantEdit::BTN_SchliessenClick()
{
    close();
}
