/*
 * Searches for the first unused customer and order numbers from a range's value upward, and stores
 * the result back in the range. The customer search works over the rows of an in-memory customer
 * query. Between passes it checks the orders table, and when orders block a number it restarts
 * from the next one. The order search walks the used order numbers in ascending order until the
 * first gap. The Check_ entry points first make sure the number range file was read, then leave
 * the found number in the range.
 */
#include "FreeNumbers.h"

#include "Nummernkreis.h"
#include "NummernkreisFile.h"
#include "platform/AppError.h"
#include "platform/dataset/Connection.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/RowProbe.h"

#include <vector>

namespace {

const QString kKundennummerFeld = QStringLiteral("KNR");

// "FIRST 1 1" yields at most one row, and only when some order carries this customer number.
// Callers test only for a row and never read its value.
QString auftragDesKunden(int knr)
{
    return QStringLiteral("SELECT FIRST 1 1 FROM AUFTRAGTAB WHERE KNR = %1").arg(knr);
}

} // namespace

int TFreeNumbers::FirstCandidate(int start)
{
    // A range at 0 or -5 starts the search at 1, so no zero or negative number is ever given.
    return start < 1 ? 1 : start;
}

int TFreeNumbers::Kundennummer(const TDataset &kunden, TConnection &connection, int start)
{
    int number = FreeAmongCustomers(kunden, FirstCandidate(start));
    // Example: customer rows 5 and 6, and start 5. The first pass gives 7. If an order points to
    // 7, the next pass starts at 8.
    while (HasOrders(connection, number))
        number = FreeAmongCustomers(kunden, TNummernkreis::Folgenummer(number));
    return TNummernkreis::Vergebbar(number);
}

// With k rows the answer lies in [first, first + k]: only numbers in that window can block it, so
// one mark per window slot replaces a look-up per candidate.
int TFreeNumbers::FreeAmongCustomers(const TDataset &kunden, int first)
{
    const int field = kunden.FieldByName(kKundennummerFeld).Index();
    const int rows = kunden.RecordCount();
    // With k rows, at most k of the k + 1 slots can be marked, so the scan below always stops
    // inside the vector.
    std::vector<bool> used(size_t(rows) + 1, false);
    for (int row = 0; row < rows; ++row) {
        const QVariant value = kunden.ValueAt(row, field);
        if (value.isNull())
            continue;
        // 64-bit arithmetic keeps the difference from overflowing when a stored number lies far
        // below `first`. Duplicate numbers mark the same slot.
        const qint64 offset = qint64(value.toInt()) - first;
        if (offset >= 0 && offset <= rows)
            used[size_t(offset)] = true;
    }
    int number = first;
    // Example: first 10 and rows 10, 11, 13. Slots 0, 1 and 3 are marked, so the scan stops at
    // slot 2 and returns 12.
    for (size_t offset = 0; used[offset]; ++offset)
        number = TNummernkreis::Folgenummer(number);
    return number;
}

// In the connection's transaction, along the index on the orders' customer number.
bool TFreeNumbers::HasOrders(TConnection &connection, int knr)
{
    // The statement has no parameters, so the binder returns an empty value. next() is true
    // exactly when a row came back.
    return connection.Select(auftragDesKunden(knr), [](const QString &) { return QVariant(); }).next();
}

bool TFreeNumbers::KundennummerHatAuftraege(TConnection &connection, int knr)
{
    return TRowProbe::Find(connection.Database(), auftragDesKunden(knr), TRowProbe::kWaitSeconds);
}

int TFreeNumbers::Auftragsnummer(TConnection &connection, int start)
{
    int number = FirstCandidate(start);
    QSqlQuery query =
        connection.Select(QStringLiteral("SELECT ANR FROM AUFTRAGTAB WHERE ANR >= :ANR ORDER BY ANR"),
                          [number](const QString &) { return QVariant(number); });
    // Example: start 100 and orders 100, 101, 103. The scan stops at 103 and returns 102. A first
    // row above the start ends the scan at once.
    while (query.next() && query.value(0).toInt() == number)
        number = TNummernkreis::Folgenummer(number);
    return TNummernkreis::Vergebbar(number);
}

void TFreeNumbers::Check_NextKundennummer(TNummernkreis &nummernkreis, const TDataset &kunden,
                                          TConnection &connection)
{
    // Runs before the search, so an unread file raises its error and the range is left unchanged.
    TNummernkreisFile::Check_Gelesen(nummernkreis);
    nummernkreis.Set_Kundennummer(Kundennummer(kunden, connection, nummernkreis.Get_Kundennummer()));
}

void TFreeNumbers::Check_NextAuftragsnummer(TNummernkreis &nummernkreis, TConnection &connection)
{
    TNummernkreisFile::Check_Gelesen(nummernkreis);
    nummernkreis.Set_Auftragsnummer(Auftragsnummer(connection, nummernkreis.Get_Auftragsnummer()));
}
