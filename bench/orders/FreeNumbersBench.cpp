// The free-number searches on 100 000 customers numbered 1 to 100 000 and 300 000 orders numbered
// 1 to 300 000, both ranges at 1, so each search has to step over every number in use. Each is
// compared, in one run on one database, with a plain read of the same numbers: every KNR of the
// loaded customer rows, and every ANR the database hands out from 1 upward along its index.
#include "BenchDatabase.h"
#include "orders/FreeNumbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <limits>

namespace {

const int kKunden = 100000;
const int kAuftraege = 300000;
const int kRounds = 5;
const double kMaxKundenRatio = 3.0;
const double kMaxAuftragRatio = 2.0;

// The fastest of the rounds, in nanoseconds.
qint64 best(const std::function<void()> &run)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed());
    }
    return fastest;
}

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

bool report(QTextStream &out, const char *what, qint64 reference, qint64 search, double maxRatio)
{
    const double ratio = double(search) / double(reference);
    out << what << ": Referenz " << reference / 1000 << " us, Suche " << search / 1000 << " us, Verhaeltnis "
        << QString::number(ratio, 'f', 2) << " (Ziel hoechstens " << maxRatio << ")\n";
    return ratio <= maxRatio;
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
    const qint64 knrRead = best([&] { readAllKnr(daba.kunden_query); });
    const qint64 knrSearch =
        best([&] { expect(TFreeNumbers::Kundennummer(daba.kunden_query, 1), kKunden + 1); });
    const qint64 anrRead = best([&] { readAllAnr(connection); });
    const qint64 anrSearch =
        best([&] { expect(TFreeNumbers::Auftragsnummer(connection, 1), kAuftraege + 1); });

    const bool kundenOk = report(out, "Freie Kundennummer ab 1  ", knrRead, knrSearch, kMaxKundenRatio);
    const bool auftragOk = report(out, "Freie Auftragsnummer ab 1", anrRead, anrSearch, kMaxAuftragRatio);
    out << (kundenOk && auftragOk ? "Ziele erreicht\n" : "Ziele verfehlt\n");
    return 0;
}
