#include "FreeNumbers.h"

#include "Nummernkreis.h"
#include "NummernkreisFile.h"
#include "platform/AppError.h"
#include "platform/dataset/Connection.h"
#include "platform/dataset/Dataset.h"

#include <climits>
#include <vector>

namespace {

const QString kKundennummerFeld = QStringLiteral("KNR");

} // namespace

int TFreeNumbers::FirstCandidate(int start)
{
    return start < 1 ? 1 : start;
}

// The next number to try; the range has no number beyond the largest 32-bit value.
int TFreeNumbers::Following(int number)
{
    if (number == INT_MAX)
        throw AppError(
            QStringLiteral("Der Nummernkreis ist erschöpft: keine freie Nummer über %1.").arg(number));
    return number + 1;
}

// With k rows the answer lies in [first, first + k]: only numbers in that window can block it, so
// one mark per window slot replaces a look-up per candidate.
int TFreeNumbers::Kundennummer(const TDataset &kunden, int start)
{
    const int first = FirstCandidate(start);
    const int field = kunden.FieldByName(kKundennummerFeld).Index();
    const int rows = kunden.RecordCount();
    std::vector<bool> used(size_t(rows) + 1, false);
    for (int row = 0; row < rows; ++row) {
        const QVariant value = kunden.ValueAt(row, field);
        if (value.isNull())
            continue;
        const qint64 offset = qint64(value.toInt()) - first;
        if (offset >= 0 && offset <= rows)
            used[size_t(offset)] = true;
    }
    int number = first;
    for (size_t offset = 0; used[offset]; ++offset)
        number = Following(number);
    return number;
}

int TFreeNumbers::Auftragsnummer(TConnection &connection, int start)
{
    int number = FirstCandidate(start);
    QSqlQuery query =
        connection.Select(QStringLiteral("SELECT ANR FROM AUFTRAGTAB WHERE ANR >= :ANR ORDER BY ANR"),
                          [number](const QString &) { return QVariant(number); });
    while (query.next() && query.value(0).toInt() == number)
        number = Following(number);
    return number;
}

void TFreeNumbers::Check_NextKundennummer(TNummernkreis &nummernkreis, const TDataset &kunden)
{
    TNummernkreisFile::Check_Gelesen(nummernkreis);
    nummernkreis.Set_Kundennummer(Kundennummer(kunden, nummernkreis.Get_Kundennummer()));
}

void TFreeNumbers::Check_NextAuftragsnummer(TNummernkreis &nummernkreis, TConnection &connection)
{
    TNummernkreisFile::Check_Gelesen(nummernkreis);
    nummernkreis.Set_Auftragsnummer(Auftragsnummer(connection, nummernkreis.Get_Auftragsnummer()));
}
