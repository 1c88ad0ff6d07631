#pragma once

#include "platform/dataset/Dataset.h"

#include <QList>

// The customer list's re-sorting by a clicked column: ascending, unless the present sort key text
// begins with that column's name and runs ascending, which turns it descending. The result is sorted
// by the one column alone.
class TKundenlisteSortierung {
public:
    static QList<TSortField> Naechste(const QList<TSortField> &jetzt, const QString &spalte);
    // The sort key text: the column names joined by ", ".
    static QString Schluessel(const QList<TSortField> &sortierung);
};
