// Opens the customer query on 100 000 generated customers and compares the time with the raw
// driver fetch of the same rows (a forward-only query whose values are read and dropped), in one
// run on one database. Reports both times, their ratio and the process's peak memory.
#include "BenchDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace {

const int kKunden = 100000;
const int kRounds = 3;
const double kMaxRatio = 1.5;
const double kMaxPeakMb = 300.0;

// A binder for statements without parameters; it returns an invalid QVariant for every name.
QVariant noParams(const QString &)
{
    return {};
}

// Times the driver loop alone. Every value of every row is read, and the row count confirms that
// all kKunden rows arrived.
qint64 rawFetch(TConnection &connection)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query = connection.Select(QStringLiteral("SELECT * FROM KUNDENTAB"), noParams);
    const int columns = query.record().count();
    qint64 rows = 0;
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column);
        ++rows;
    }
    if (rows != kKunden)
        qFatal("raw fetch read %lld rows", rows);
    return timer.nsecsElapsed();
}

qint64 openQuery(TDaba &daba)
{
    // Closed first, so each Open reads all rows again. The row count is checked after the timer
    // has been read.
    daba.kunden_query.Close();
    QElapsedTimer timer;
    timer.start();
    daba.kunden_query.Open();
    const qint64 elapsed = timer.nsecsElapsed();
    if (daba.kunden_query.RecordCount() != kKunden)
        qFatal("query read %d rows", daba.kunden_query.RecordCount());
    return elapsed;
}

// Reads VmHWM from /proc/self/status and converts kB to MB; for example, 204800 kB becomes 200 MB.
// If the line is missing, the empty capture converts to 0.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression hwm(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return hwm.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTextStream out(stdout);
    TBenchDatabase database(kKunden, 0, out);
    TDaba &daba = database.Daba();

    qint64 raw = std::numeric_limits<qint64>::max();
    qint64 query = std::numeric_limits<qint64>::max();
    // The two measurements alternate, and each keeps its fastest of kRounds.
    for (int round = 0; round < kRounds; ++round) {
        raw = std::min(raw, rawFetch(daba.daba_connect));
        query = std::min(query, openQuery(daba));
    }
    // For example, 150 ms for the query against 100 ms raw gives 1.5, which just meets kMaxRatio.
    const double ratio = double(query) / double(raw);
    const double peak = peakMegabytes();
    out << "Rohabruf (Treiber, vorwaerts): " << raw / 1000000 << " ms\n";
    out << "Kundenabfrage oeffnen:         " << query / 1000000 << " ms\n";
    out << "Verhaeltnis:                   " << QString::number(ratio, 'f', 2) << " (Ziel hoechstens "
        << kMaxRatio << ")\n";
    out << "Speicherspitze (VmHWM):        " << QString::number(peak, 'f', 0) << " MB (Ziel hoechstens "
        << kMaxPeakMb << ")\n";
    out << (ratio <= kMaxRatio && peak <= kMaxPeakMb ? "Ziele erreicht\n" : "Ziele verfehlt\n");
    // Returns 0 either way; the printed line tells whether the targets were met.
    return 0;
}
