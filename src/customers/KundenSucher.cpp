#include "KundenSucher.h"

#include "platform/dataset/Dataset.h"

namespace {

// The first two characters of the text, or the whole text if it is shorter. A character outside the
// basic plane counts once, as it does in the bound edits.
QString ersteZweiZeichen(const QString &text)
{
    qsizetype end = 0;
    for (int count = 0; count < 2 && end < text.size(); ++count) {
        const bool paar =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += paar ? 2 : 1;
    }
    return text.left(end);
}

} // namespace

TKundenSuchErgebnis TKundenSucher::Suchen(const TKundenSuchTexte &texte)
{
    if (texte.Leer())
        return TKundenSuchErgebnis::Keiner;
    QStringList spalten;
    QStringList werte;
    const auto nimm = [&](const char *spalte, const QString &text) {
        if (!text.isEmpty()) {
            spalten << QString::fromLatin1(spalte);
            werte << text;
        }
    };
    nimm("NAME", texte.Name);
    nimm("VORNAME", texte.Vorname);
    nimm("ORT", texte.Ort);
    if (Finden(spalten, werte))
        return TKundenSuchErgebnis::Voll;

    // The near look-up asks the surname when it is filled, else the town (always the last column),
    // else the first name alone.
    const int nah = !texte.Name.isEmpty() || texte.Ort.isEmpty() ? 0 : int(spalten.size()) - 1;
    if (Finden({spalten[nah]}, {ersteZweiZeichen(werte[nah])}))
        return TKundenSuchErgebnis::Aehnlich;
    return TKundenSuchErgebnis::Keiner;
}

bool TKundenSucher::Finden(const QStringList &spalten, const QStringList &texte)
{
    QVariantList werte;
    for (const QString &text : texte)
        werte << text;
    return m_kunden.Locate(spalten, werte, TLocateOption::CaseInsensitive | TLocateOption::PartialKey);
}
