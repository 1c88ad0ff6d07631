#include "KundenlisteSortierung.h"

QList<TSortField> TKundenlisteSortierung::Naechste(const QList<TSortField> &jetzt, const QString &spalte)
{
    // The direction is the first column's: a key text has one direction for all its columns.
    const bool aufsteigend = jetzt.isEmpty() || !jetzt.first().Descending;
    const bool umkehren = Schluessel(jetzt).startsWith(spalte) && aufsteigend;
    return {TSortField{spalte, umkehren}};
}

QString TKundenlisteSortierung::Schluessel(const QList<TSortField> &sortierung)
{
    QStringList namen;
    for (const TSortField &feld : sortierung)
        namen << feld.FieldName;
    return namen.join(QStringLiteral(", "));
}
