// The free-number searches on 100 000 customers numbered 1 to 100 000 and 300 000 orders numbered
// 1 to 300 000, both ranges at 1, so each search has to step over every number in use. Each is
// compared, in one run on one database, with a plain read of the same numbers: every KNR of the
// loaded customer rows, and every ANR the database hands out from 1 upward along its index.
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "orders/FreeNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <algorithm>

namespace {

const int kKunden = 100000;
const int kAuftraege = 300000;
const int kRounds = 5;
const double kMaxKundenRatio = 3.0;
const double kMaxAuftragRatio = 2.0;

void readAllKnr(const TDataset &kunden)
{
    const int field = kunden.FieldByName(QStringLiteral("KNR")).Index();
    qint64 sum = 0;
    for (int row = 0; row < kunden.RecordCount(); ++row)
        sum += kunden.ValueAt(row, field).toInt();
    if (sum != qint64(kKunden) * (kKunden + 1) / 2)
        qFatal("read the wrong customer numbers");
}

void readAllAnr(TConnection &connection)
{
    QSqlQuery query =
        connection.Select(QStringLiteral("SELECT ANR FROM AUFTRAGTAB WHERE ANR >= :ANR ORDER BY ANR"),
                          [](const QString &) { return QVariant(1); });
    int rows = 0;
    while (query.next()) {
        query.value(0).toInt();
        ++rows;
    }
    if (rows != kAuftraege)
        qFatal("read %d orders", rows);
}

void expect(int found, int wanted)
{
    if (found != wanted)
        qFatal("search found %d, not %d", found, wanted);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTextStream out(stdout);
    TBenchDatabase database(kKunden, kAuftraege, out);
    TDaba &daba = database.Daba();
    daba.kunden_query.Open();

    TConnection &connection = daba.daba_connect;
    const qint64 knrRead = BestOf(kRounds, [&] { readAllKnr(daba.kunden_query); });
    const qint64 knrSearch = BestOf(
        kRounds, [&] { expect(TFreeNumbers::Kundennummer(daba.kunden_query, connection, 1), kKunden + 1); });
    const qint64 anrRead = BestOf(kRounds, [&] { readAllAnr(connection); });
    const qint64 anrSearch =
        BestOf(kRounds, [&] { expect(TFreeNumbers::Auftragsnummer(connection, 1), kAuftraege + 1); });

    const bool kundenOk = ReportRatio(out, "Freie Kundennummer ab 1  ", knrRead, knrSearch, kMaxKundenRatio);
    const bool auftragOk =
        ReportRatio(out, "Freie Auftragsnummer ab 1", anrRead, anrSearch, kMaxAuftragRatio);
    out << (kundenOk && auftragOk ? "Ziele erreicht\n" : "Ziele verfehlt\n");
    return 0;
}
