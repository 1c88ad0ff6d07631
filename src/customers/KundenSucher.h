#pragma once

#include <QString>

class TDataset;

// The three texts of a customer search, exactly as typed: blanks count, nothing is trimmed.
struct TKundenSuchTexte {
    QString Name;
    QString Vorname;
    QString Ort;

    bool Leer() const { return Name.isEmpty() && Vorname.isEmpty() && Ort.isEmpty(); }
};

// How a search ended: the typed texts matched (Voll), only the first two characters of one of them
// matched (Aehnlich), or nothing matched (Keiner).
enum class TKundenSuchErgebnis { Keiner, Voll, Aehnlich };

// The customer search over the shared customer cursor. The first look-up asks every filled column
// for its text; when that fails, the second asks one column for the first two characters of its text:
// the surname whenever it is filled, else the town, else the first name. Each look-up scans the rows
// in the cursor's current order and takes the first row whose columns begin with the texts, letters
// compared without regard to case; the winner becomes the current customer. All texts empty: no
// look-up at all.
class TKundenSucher {
public:
    explicit TKundenSucher(TDataset &kunden) : m_kunden(kunden) {}

    TKundenSuchErgebnis Suchen(const TKundenSuchTexte &texte);

private:
    bool Finden(const QStringList &spalten, const QStringList &texte);

    TDataset &m_kunden;
};
