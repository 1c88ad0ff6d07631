#include "Glaswerte.h"

#include "platform/AppError.h"
#include "platform/dataset/Dataset.h"

#include <array>

namespace {

struct TGlaswertSpalte {
    float typGlaswerte::*Feld;
    const char *Spalte;
};

// In the order of the record's fields, which is the order they are written in.
const std::array<TGlaswertSpalte, 16> kSpalten{{
    {&typGlaswerte::SPHR, "SPHR"},
    {&typGlaswerte::SPHL, "SPHL"},
    {&typGlaswerte::CYLR, "CYLR"},
    {&typGlaswerte::CYLL, "CYLL"},
    {&typGlaswerte::ACHSER, "ACHSER"},
    {&typGlaswerte::ACHSEL, "ACHSEL"},
    {&typGlaswerte::ADDR, "ADDR"},
    {&typGlaswerte::ADDL, "ADDL"},
    {&typGlaswerte::PDR, "NPDR"},
    {&typGlaswerte::PDL, "NPDL"},
    {&typGlaswerte::HOEHER, "NTHR"},
    {&typGlaswerte::HOEHEL, "NTHL"},
    {&typGlaswerte::VISUSR, "VISUSR"},
    {&typGlaswerte::VISUSL, "VISUSL"},
    {&typGlaswerte::HSAR, "HSAR"},
    {&typGlaswerte::HSAL, "HSAL"},
}};

} // namespace

void TGlaswerte::Init_Glaswerte(typGlaswerte &glaswerte)
{
    glaswerte = typGlaswerte{};
}

void TGlaswerte::Fill_Glaswerte(typGlaswerte &glaswerte, const TDataset &auftraege)
{
    for (const TGlaswertSpalte &spalte : kSpalten) {
        const TDataField &field = auftraege.FieldByName(QLatin1String(spalte.Spalte));
        if (!field.IsNull())
            glaswerte.*spalte.Feld = float(field.AsFloat());
    }
}

// Checked before the first column is written, also when no field holds a value, so that a caller
// that forgot to edit or insert learns it at once.
void TGlaswerte::Get_Glaswerte(const typGlaswerte &glaswerte, TDataset &auftraege)
{
    if (auftraege.State() != TDatasetState::Edit && auftraege.State() != TDatasetState::Insert)
        throw DatabaseError(
            QStringLiteral("Datenmenge befindet sich nicht im Bearbeitungs- oder Einfügemodus."));
    for (const TGlaswertSpalte &spalte : kSpalten) {
        const float wert = glaswerte.*spalte.Feld;
        if (wert != kKeinGlaswert)
            auftraege.FieldByName(QLatin1String(spalte.Spalte)).SetValue(wert);
    }
}
