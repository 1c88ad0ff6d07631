/*
 * Edits a private copy of one list: Fuellen copies its items, each edit checks the position first,
 * and Speichern swaps the copy into the list, putting the old items back if the file cannot be
 * written.
 */
#include "ListenBearbeitung.h"

#include "MasterList.h"
#include "platform/AppError.h"

namespace {

// Raised when the editor's list pointer is null, as it is outside the lists' lifetime.
const QString kKeineListe = QStringLiteral("Die Auswahlliste ist nicht geladen.");

} // namespace

void TListenBearbeitung::Fuellen(const TMasterList *list)
{
    m_eintraege = list ? list->items() : QStringList();
    m_startCount = m_eintraege.size();
}

bool TListenBearbeitung::Uebernehmen(const QString &text)
{
    // With "Rot" present, "rot" is refused, while " rot" with a leading blank is appended.
    if (text.isEmpty() || m_eintraege.contains(text, Qt::CaseInsensitive))
        return false;
    m_eintraege.append(text);
    return true;
}

void TListenBearbeitung::Loeschen(int index)
{
    if (gueltig(index))
        m_eintraege.removeAt(index);
}

int TListenBearbeitung::NachOben(int index)
{
    if (!gueltig(index) || index == 0)
        return index;
    // Moving position 2 up swaps it with position 1 and returns 1, which the editor selects next.
    m_eintraege.move(index, index - 1);
    return index - 1;
}

int TListenBearbeitung::NachUnten(int index)
{
    if (!gueltig(index) || index + 1 == m_eintraege.size())
        return index;
    m_eintraege.move(index, index + 1);
    return index + 1;
}

void TListenBearbeitung::Speichern(TMasterList *list)
{
    if (!list)
        throw FileError(kKeineListe);
    const QStringList vorher = list->items();
    list->replace(m_eintraege);
    try {
        list->save();
    } catch (const AppError &) {
        list->replace(vorher);
        throw;
    }
    // Reached only after a successful write, so a failed save keeps the copy counted as unsaved.
    m_startCount = m_eintraege.size();
}

void TListenBearbeitung::Neuladen(TMasterList *list)
{
    if (!list)
        throw FileError(kKeineListe);
    list->load();
}
