#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The parameters of a statement: names written with a leading colon, outside quoted texts.
class TSqlParams {
public:
    // Gives each parameter its value, asked by name (without the colon).
    using TBinder = std::function<QVariant(const QString &name)>;

    // Each name once, in the order of first appearance, without the colon.
    static QStringList Names(const QString &sql);
    // The statement with each parameter replaced by its value written as an SQL literal, for a
    // statement that goes to the client library directly, past the driver's parameter binding.
    static QString Inline(const QString &sql, const TBinder &binder);
    // NULL, a number, a date or a quoted text with its quotes doubled.
    static QString Literal(const QVariant &value);

private:
    // Calls back for every parameter with its name and the position of its colon and of its end.
    static void Scan(const QString &sql,
                     const std::function<void(const QString &, qsizetype, qsizetype)> &found);
};
