#pragma once

class TConnection;
class TDataset;
class TNummernkreis;

// The free-number searches run right before a new customer or order is inserted. A search starts at
// the range's value (at 1 when that is 0 or negative), never looks below it, so numbers left free
// below are not reused, and skips every number in use. It leaves the number to use in the range
// without advancing past it; the save of the new record advances the range. The largest 32-bit
// number is never given (its range could not advance past it): a search that reaches it raises
// AppError.
class TFreeNumbers {
public:
    // The first free number from `start` on for a new customer: no customer row the customer query
    // holds has it, and no order in the database points to it (the orders of a deleted customer keep
    // its number, and a new customer must not inherit them). One pass over the rows per number that
    // orders block; the query's current row and state stay as they are.
    static int Kundennummer(const TDataset &kunden, TConnection &connection, int start);
    // The first free order number (ANR) from `start` on, over the orders of all customers: the database
    // reads the used numbers from start upward along the primary key until the first gap, in the
    // connection's transaction, so orders posted but not yet committed count as used.
    static int Auftragsnummer(TConnection &connection, int start);
    // Whether an order points to customer number `knr`, as committed by any workstation now, not
    // only as the connection's transaction saw it at its start.
    static bool KundennummerHatAuftraege(TConnection &connection, int knr);

    // Leave the range at the number the next new customer or order gets. Refused (the file's error)
    // while the number range file cannot be read.
    static void Check_NextKundennummer(TNummernkreis &nummernkreis, const TDataset &kunden,
                                       TConnection &connection);
    static void Check_NextAuftragsnummer(TNummernkreis &nummernkreis, TConnection &connection);

private:
    static int FirstCandidate(int start);
    static int FreeAmongCustomers(const TDataset &kunden, int first);
    static bool HasOrders(TConnection &connection, int knr);
};
