/*
 * Timing helpers for the benches: BestOf keeps the fastest of several timed rounds, and
 * ReportRatio prints measured over reference and checks it against a target.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

qint64 BestOf(int rounds, const std::function<void()> &run, const std::function<void()> &prepare)
{
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < rounds; ++round) {
        // Runs before the timer starts, so restoring state between rounds never counts toward the
        // result.
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        fastest = std::min(fastest, timer.nsecsElapsed());
    }
    return fastest;
}

bool ReportRatio(QTextStream &out, const QString &what, qint64 reference, qint64 measured, double maxRatio)
{
    // For example, a reference of 2 000 000 ns and a measurement of 3 000 000 ns give 1.50, which
    // passes a target of 2.0. A zero reference gives infinity or NaN, and both fail the check.
    const double ratio = double(measured) / double(reference);
    out << what << ": Referenz " << reference / 1000 << " us, gemessen " << measured / 1000
        << " us, Verhaeltnis " << QString::number(ratio, 'f', 2) << " (Ziel hoechstens " << maxRatio << ")\n";
    return ratio <= maxRatio;
}
