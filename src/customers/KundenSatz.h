#pragma once

class DatabaseError;
class TDaba;
class TNummernkreis;

// The steps on the shared customer cursor that need no window: finding the number of a new
// customer, inserting it with its defaults, and posting it. The
// customer dialog, the customer list and the main window share them.
class TKundenSatz {
public:
    // Brings the counter to a free number and inserts a new customer row with it, today's admission
    // date and the three flags at 0. The counter does not move past the number.
    static void NeuerKunde_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis);
    // Posts the new customer row. When another workstation has meanwhile stored a customer under its
    // number (the snapshot does not show that row, the key check does), or orders point to the number
    // (a deleted customer's, committed after the snapshot began), the row takes the next free number,
    // and the counter with it, and is posted again until the database takes it. Returns the number
    // taken so, or 0 when the first post passed. The row keeps its data whatever fails.
    static int NeuerKunde_Posten(TDaba &daba, TNummernkreis &nummernkreis);

private:
    static bool KundennummerVergeben(const DatabaseError &error);
};
