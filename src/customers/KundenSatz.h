#pragma once

#include <functional>

class DatabaseError;
class TDaba;
class TNummernkreis;

// The steps on the shared customer cursor that need no window: finding the number of a new
// customer, inserting it with its defaults, posting it and keeping the number range file. The
// customer dialog, the customer list and the main window share them.
class TKundenSatz {
public:
    // The lowest customer number from `from` on that no customer in the database has.
    using TFreieNummer = std::function<int(int from)>;

    // Moves the counter in memory to the lowest positive number that no loaded customer has.
    static void Check_NextKundennummer(const TDaba &daba, TNummernkreis &nummernkreis);
    // Inserts a new customer row with the counter's number, today's admission date and the three
    // flags at 0. The counter does not move.
    static void NeuerKunde_Einfuegen(TDaba &daba, TNummernkreis &nummernkreis);
    // Posts the new customer row. When the database refuses its number because another workstation
    // has stored a customer under it meanwhile, the row takes the next free number, and the
    // counter with it, and is posted again. Returns that number, or 0 when the first post passed.
    // The row keeps its data whatever fails.
    static int NeuerKunde_Posten(TDaba &daba, TNummernkreis &nummernkreis, const TFreieNummer &freieNummer);
    // Writes the counter's customer number into the number range file beside the company's
    // database; the file's other numbers stay as they are.
    static void Kundennummer_Speichern(const TNummernkreis &nummernkreis);

private:
    static bool KundennummerVergeben(const DatabaseError &error);
};
