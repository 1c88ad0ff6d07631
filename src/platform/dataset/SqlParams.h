#pragma once

#include <QString>
#include <QStringList>

// The parameters of a statement: names written with a leading colon, outside quoted texts.
class TSqlParams {
public:
    // Each name once, in the order of first appearance, without the colon.
    static QStringList Names(const QString &sql);
};
