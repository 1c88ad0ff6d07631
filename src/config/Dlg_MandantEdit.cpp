#include "Dlg_MandantEdit.h"

#include "config/AppEnvironment.h"
#include "config/INIMandantObject.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "platform/Guard.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kMaxLength = 30;

// The edited fields, in the order of the edits.
const std::array<QString TMandantData::*, 11> kFields{
    &TMandantData::Firma,   &TMandantData::Name,  &TMandantData::Vorname,  &TMandantData::Strasse,
    &TMandantData::Plz,     &TMandantData::Ort,   &TMandantData::Telefon,  &TMandantData::Mobil,
    &TMandantData::Telefax, &TMandantData::Email, &TMandantData::Internet,
};

const char *const kCaptions[] = {"Firma",   "Name",  "Vorname", "Strasse", "PLZ",     "Ort",
                                 "Telefon", "Mobil", "Telefax", "E-Mail",  "Internet"};

QLineEdit *makeEdit(QWidget *area, int row)
{
    auto *label = new QLabel(QString::fromUtf8(kCaptions[row]), area);
    label->move(20, 14 + 26 * row);
    auto *edit = new QLineEdit(area);
    edit->setGeometry(100, 12 + 26 * row, 250, 22);
    edit->setFrame(false);
    edit->setMaxLength(kMaxLength);
    edit->setStyleSheet(QStringLiteral("background: white;"));
    return edit;
}

} // namespace

TDlg_MandantEdit::TDlg_MandantEdit(QWidget *parent)
    : TDialogBase(parent, QStringLiteral("Stammdaten"), QSize(389, 381),
                  {TAppEnvironment::Get_EinstellungINIDateiname(), QStringLiteral("SettingsMandantEdit")})
{
    QWidget *area = addEditArea(QRect(10, 10, 370, 308));
    ED_Firma = makeEdit(area, 0);
    ED_Name = makeEdit(area, 1);
    ED_Vorname = makeEdit(area, 2);
    ED_Strasse = makeEdit(area, 3);
    ED_PLZ = makeEdit(area, 4);
    ED_Ort = makeEdit(area, 5);
    ED_Telefon = makeEdit(area, 6);
    ED_Mobil = makeEdit(area, 7);
    ED_Telefax = makeEdit(area, 8);
    ED_Email = makeEdit(area, 9);
    ED_Internet = makeEdit(area, 10);
    BTN_MandantSpeichern = addBottomButton(QStringLiteral("Speichern"), QRect(10, 10, 180, 40));
    BTN_Schliessen = addBottomButton(QStringLiteral("Schliessen"), QRect(200, 10, 180, 40));
    connect(BTN_MandantSpeichern, &FlatButton::clicked, this,
            Guarded([this] { BTN_MandantSpeichernClick(); }));
    connect(BTN_Schliessen, &FlatButton::clicked, this, Guarded([this] { BTN_SchliessenClick(); }));
}

std::array<QLineEdit *, 11> TDlg_MandantEdit::edits() const
{
    return {ED_Firma,   ED_Name,  ED_Vorname, ED_Strasse, ED_PLZ,     ED_Ort,
            ED_Telefon, ED_Mobil, ED_Telefax, ED_Email,   ED_Internet};
}

void TDlg_MandantEdit::FormShow()
{
    const TMandantData &data = Mandant().MandantData;
    Mandantennummer = data.MandantNummer;
    const auto fields = edits();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(data.*kFields[i]);
    ED_Firma->setFocus();
}

void TDlg_MandantEdit::BTN_MandantSpeichernClick()
{
    TMandantData &data = Mandant().MandantData;
    data.MandantNummer = Mandantennummer;
    const auto fields = edits();
    for (size_t i = 0; i < fields.size(); ++i)
        data.*kFields[i] = fields[i]->text();

    const TAppEnvironment &env = AppEnvironment();
    TINIMandantObject MandantINIObject(env.AppDataPath() + env.Get_MandantINIDateiname(), Mandantennummer);
    MandantINIObject.MandantData = data;
    MandantINIObject.Write_Settings(Mandantennummer);
}

void TDlg_MandantEdit::BTN_SchliessenClick()
{
    close();
}
