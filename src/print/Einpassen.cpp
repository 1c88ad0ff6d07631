#include "Einpassen.h"

#include "platform/preview/PreviewCanvas.h"

namespace {

const QString kAuslassung = QStringLiteral("…");

// The longest start of the text that fits with the ellipsis, found by halving: the width grows with
// every character.
QString Gekuerzt(const TPreviewCanvas &canvas, const QString &text, int breite)
{
    qsizetype passt = 0;
    qsizetype zuLang = text.size();
    while (zuLang - passt > 1) {
        const qsizetype mitte = (passt + zuLang) / 2;
        if (canvas.TextWidth(text.left(mitte) + kAuslassung) <= breite)
            passt = mitte;
        else
            zuLang = mitte;
    }
    // Neither half of a surrogate pair nor a trailing blank stands before the ellipsis.
    if (passt > 0 && text[passt - 1].isHighSurrogate())
        --passt;
    while (passt > 0 && text[passt - 1].isSpace())
        --passt;
    return text.left(passt) + kAuslassung;
}

} // namespace

Einpassen::TSatz Einpassen::Setzen(TPreviewCanvas &canvas, const QString &text, int breite)
{
    const int punkte = canvas.FontSize();
    while (canvas.TextWidth(text) > breite && canvas.FontSize() > kKleinstePunkte)
        canvas.SetFontSize(canvas.FontSize() - 1);
    TSatz satz;
    satz.Text = canvas.TextWidth(text) <= breite ? text : Gekuerzt(canvas, text, breite);
    satz.Punkte = canvas.FontSize();
    satz.Breite = canvas.TextWidth(satz.Text);
    satz.Hoehe = canvas.TextHeight(satz.Text);
    canvas.SetFontSize(punkte);
    return satz;
}

void Einpassen::Ausgeben(TPreviewCanvas &canvas, int x, int y, const TSatz &satz)
{
    const int punkte = canvas.FontSize();
    canvas.SetFontSize(satz.Punkte);
    canvas.TextOut(x, y, satz.Text);
    canvas.SetFontSize(punkte);
}
