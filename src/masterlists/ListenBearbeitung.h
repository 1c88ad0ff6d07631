#pragma once

#include <QString>
#include <QStringList>

class TMasterList;

// The working copy of one master list while its editor is open: taking a text over, deleting and
// moving entries, and writing the copy back. The copy is independent of the list until it is saved.
// Unsaved changes are told by the number of entries alone, against the number at filling or at the
// last save; a list of the same length counts as unchanged.
class TListenBearbeitung {
public:
    // A fresh copy of the list (empty when there is none); the start count is its length.
    void Fuellen(const TMasterList *list);

    const QStringList &Eintraege() const { return m_eintraege; }
    int StartCount() const { return m_startCount; }
    bool AnzahlGeaendert() const { return m_eintraege.size() != m_startCount; }

    // Appends the text as typed, blanks included, unless it is empty or an entry already equals it
    // regardless of letter case. Returns whether it was appended.
    bool Uebernehmen(const QString &text);
    // Removes the entry at the position; a position outside the copy (no selection) changes nothing.
    void Loeschen(int index);
    // Move the entry one place and return its new position; at the ends, or without a selection,
    // nothing moves and the position is returned as given.
    int NachOben(int index);
    int NachUnten(int index);

    // Puts the copy into the list, writes the list's file and resets the start count. When the file
    // cannot be written the failure is raised (FileError), the list keeps what it held and the count
    // stays, so that the copy still counts as unsaved.
    void Speichern(TMasterList *list);
    // Reads the list from its file again, dropping what was put into it; raises FileError and leaves
    // the list as it was when the file cannot be read.
    static void Neuladen(TMasterList *list);

private:
    bool gueltig(int index) const { return index >= 0 && index < m_eintraege.size(); }

    QStringList m_eintraege;
    int m_startCount = 0;
};
