#pragma once

class TConnection;

// Generated customers and orders in any number, for benchmarks: the columns the windows use are
// filled, the reserved ones stay empty. Rows go in through one prepared statement per large
// transaction, so 100 000 customers and 300 000 orders take seconds, not minutes.
class TSyntheticData {
public:
    // Customer numbers run from 1 to kunden, order numbers from 1 to auftraege.
    static void Fill(TConnection &connection, int kunden, int auftraege);
};
