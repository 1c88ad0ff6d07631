#pragma once

class TDataset;

// A field of typGlaswerte at this value holds no value.
inline constexpr float kKeinGlaswert = -999.0f;

// The refraction values of both eyes of one order, kept to be written into another order.
// PDR/PDL are the columns NPDR/NPDL, HOEHER/HOEHEL the columns NTHR/NTHL.
struct typGlaswerte {
    float SPHR = kKeinGlaswert;
    float SPHL = kKeinGlaswert;
    float CYLR = kKeinGlaswert;
    float CYLL = kKeinGlaswert;
    float ACHSER = kKeinGlaswert;
    float ACHSEL = kKeinGlaswert;
    float ADDR = kKeinGlaswert;
    float ADDL = kKeinGlaswert;
    float PDR = kKeinGlaswert;
    float PDL = kKeinGlaswert;
    float HOEHER = kKeinGlaswert;
    float HOEHEL = kKeinGlaswert;
    float VISUSR = kKeinGlaswert;
    float VISUSL = kKeinGlaswert;
    float HSAR = kKeinGlaswert;
    float HSAL = kKeinGlaswert;
};

// Carries the refraction values from the current record of an order query into a typGlaswerte and
// back into the current record of the same or another order.
class TGlaswerte {
public:
    // Every field without a value.
    static void Init_Glaswerte(typGlaswerte &glaswerte);
    // Each column of the current record that holds a value into its field; a field whose column is
    // empty keeps what it held.
    static void Fill_Glaswerte(typGlaswerte &glaswerte, const TDataset &auftraege);
    // Each field that holds a value into its column of the current record, right eye before left eye,
    // so that a remembered left addition replaces the copy the right one leaves there. The record must
    // be in edit or insert state; otherwise DatabaseError is raised and nothing is written.
    static void Get_Glaswerte(const typGlaswerte &glaswerte, TDataset &auftraege);
};
