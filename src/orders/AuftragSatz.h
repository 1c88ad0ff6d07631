#pragma once

#include "orders/Glaswerte.h"

class DatabaseError;
class TDaba;
class TNummernkreis;

// The steps on the shared order cursor that need no window: inserting a new order with a free number,
// posting it, and turning an unnumbered record into a numbered new order. The order dialog and the
// main window's shutdown share them.
class TAuftragSatz {
public:
    // Brings the order counter to a free number and inserts a new order of the current customer with
    // it and today's order and invoice date. The counter does not move past the number.
    static void NeuerAuftrag_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis);
    // Posts the new order. When the database refuses its number because another workstation has
    // stored an order under it meanwhile, the order takes the next number free in the database, and
    // the counter with it, and is posted again until the database takes it. Returns the number taken
    // so, or 0 when the first post passed. The order keeps its data whatever fails.
    static int NeuerAuftrag_Posten(TDaba &daba, TNummernkreis &nummernkreis);
    // The record shown has no order number (typed into the empty form, or no record at all): its values
    // go into a new numbered order that replaces it. Texts, lens indexes, frame and remark are carried
    // over, the refraction values through the lens values record, which is reset afterwards; the
    // dates become today's.
    static void Auftrag_Neu_Anlegen(TDaba &daba, TNummernkreis &nummernkreis, typGlaswerte &glaswerte);

private:
    static bool AuftragsnummerVergeben(const DatabaseError &error);
};
