#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

// The fastest of a number of rounds, in nanoseconds; prepare runs before each round, outside the
// timer.
qint64 BestOf(
    int rounds, const std::function<void()> &run, const std::function<void()> &prepare = [] {});

// Prints one measurement beside its reference with their ratio and target; returns whether the
// target was met.
bool ReportRatio(QTextStream &out, const QString &what, qint64 reference, qint64 measured, double maxRatio);
