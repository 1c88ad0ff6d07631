#include "Auftragsblatt.h"

#include "platform/Zahlenformat.h"
#include "platform/dataset/Dataset.h"
#include "platform/preview/PreviewDocument.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace {

// Space, soft hyphen, space: the printer shows the soft hyphen as a small dash between the parts.
const QString kAbsenderTrenner = QStringLiteral(" \u00AD ");
const QString kTeileTrenner = QStringLiteral("   ");

QString Text(const TDataset &daten, const QString &spalte)
{
    return daten.FieldByName(spalte).Value().toString();
}

float Zahl(const TDataset &daten, const QString &spalte)
{
    return float(daten.FieldByName(spalte).Value().toDouble());
}

// One line of a contact group of the letterhead; an empty value takes no line.
struct TKontakt {
    QString Bezeichnung;
    QString Wert;
    int Abstand; // below the line
};

// One column of the refraction table: its centre from the table's left edge, its header, the name of
// its columns without the eye (SPH for SPHR and SPHL) and how their values are written.
struct TSpalte {
    int Mitte;
    QString Kopf;
    QString Stamm;
    TZahlenformat Format;
    QString Einheit = {};
};

// One position of the order: the label and its parts, and the sub-line's size and colour.
struct TPosten {
    QString Bezeichnung;
    QStringList Teile;
    QString Groesse;
    QString Farbe;
};

// The order sheet laid out on the canvas of the current page. Every length derives from uX and uY
// (10 mm across and down) by integer division, so that the sheet keeps its proportions on any paper.
class TBlatt {
public:
    // rand: the page less uX across and uY down on every side.
    TBlatt(TPreviewCanvas &canvas, const TAuftragsblattDaten &daten, const QRect &rand, int einheitX,
           int einheitY)
        : c(canvas), d(daten), uX(einheitX), uY(einheitY), T(rand.top()), R(rand.left() + rand.width()),
          E(R - uX), A(rand.left() + uX + uX / 2), B(rand.left() + 3 * uX), D(R - 7 * uX + uX / 2)
    {
    }

    void Zeichnen()
    {
        c.SetFontName(QStringLiteral("Arial"));
        if (d.Medium == 1)
            Briefkopf();
        Adresse(Absender());
        Schrift(18);
        c.TextOut(A, T + 10 * uY, QStringLiteral("KUNDENAUFTRAG"));
        const int qrOben = Auftragsdaten() + uY;
        const int tabelle = Refraktion();
        const int linie1 = tabelle + 3 * uY + uY / 4;
        Positionen(linie1);
        QRCode(qrOben, linie1 - uY);
    }

private:
    int TW(const QString &text) const { return c.TextWidth(text); }
    int TH(const QString &text) const { return c.TextHeight(text); }

    void Schrift(int punkte, bool kursiv = false)
    {
        c.SetFontSize(punkte);
        c.SetFontStyle(false, kursiv);
    }

    void Linie(int x1, int y1, int x2, int y2)
    {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }

    // A text centred on a point across and down.
    void Zentriert(int x, int y, const QString &text) { c.TextOut(x - TW(text) / 2, y - TH(text) / 2, text); }

    QString Firmenname() const
    {
        return d.Firma.Firma.isEmpty() ? d.Firma.Vorname + QLatin1Char(' ') + d.Firma.Name : d.Firma.Firma;
    }

    QString Ortszeile() const { return d.Firma.Plz + QLatin1Char(' ') + d.Firma.Ort; }

    void Briefkopf()
    {
        const TMandantData &f = d.Firma;
        const QString name = Firmenname();
        Schrift(24);
        int y = T + uY / 3;
        c.TextOut(E - TW(name), y, name);
        y += TH(name) + uY / 10;
        Schrift(12);
        const int xs = E - std::max(TW(f.Strasse), TW(Ortszeile()));
        if (!f.Strasse.isEmpty()) {
            c.TextOut(xs, y, f.Strasse);
            y += TH(f.Strasse) + uY / 10;
        }
        c.TextOut(xs, y, Ortszeile());
        y += TH(Ortszeile()) + uY / 8;
        Schrift(10);
        y = Kontakte(y, uX + uX / 8,
                     {{QStringLiteral("Tel:"), f.Telefon, uY / 10},
                      {QStringLiteral("Mobil:"), f.Mobil, uY / 10},
                      {QStringLiteral("Fax:"), f.Telefax, uY / 8}});
        Kontakte(
            y, uX + uX / 2,
            {{QStringLiteral("E-Mail:"), f.Email, uY / 10}, {QStringLiteral("Internet:"), f.Internet, 0}});
    }

    // The values start at one x, the longest ending at E, with their labels `einzug` in front of them.
    int Kontakte(int y, int einzug, std::initializer_list<TKontakt> zeilen)
    {
        int breite = 0;
        for (const TKontakt &zeile : zeilen)
            breite = std::max(breite, TW(zeile.Wert));
        const int x = E - breite;
        for (const TKontakt &zeile : zeilen) {
            if (zeile.Wert.isEmpty())
                continue;
            c.TextOut(x - einzug, y, zeile.Bezeichnung);
            c.TextOut(x, y, zeile.Wert);
            y += TH(zeile.Wert) + zeile.Abstand;
        }
        return y;
    }

    // On letter paper the line is left out but its height kept, so that the address starts at the
    // same height on both media.
    int Absender()
    {
        const QString name = Firmenname();
        Schrift(7);
        int y = T + 4 * uY + uY / 2;
        if (d.Medium != 1)
            return y + TH(name) + 2;
        const QString zeile = name + kAbsenderTrenner + d.Firma.Strasse + kAbsenderTrenner + Ortszeile();
        c.TextOut(A, y, zeile);
        y += TH(zeile) + 2;
        Linie(A, y, A + TW(zeile), y);
        return y;
    }

    void Adresse(int y)
    {
        const QString anrede = Kunde(QStringLiteral("ANREDE"));
        const QString strasse = Kunde(QStringLiteral("STRASSE"));
        const QString ort = Kunde(QStringLiteral("ORT"));
        Schrift(12);
        y += uY / 2;
        if (!anrede.isEmpty()) {
            c.TextOut(A, y, anrede);
            y += TH(anrede) + uY / 10;
        }
        c.TextOut(A, y,
                  Kunde(QStringLiteral("VORNAME")) + QStringLiteral("  ") + Kunde(QStringLiteral("NAME")));
        if (!strasse.isEmpty()) {
            y += TH(strasse) + uY / 10;
            c.TextOut(A, y, strasse);
        }
        if (ort.isEmpty())
            return;
        const QString ortszeile = Kunde(QStringLiteral("PLZ")) + QStringLiteral("  ") + ort;
        c.TextOut(A, y + TH(ortszeile) + uY / 3, ortszeile);
    }

    // Returns the top of the last line.
    int Auftragsdaten()
    {
        const TDataset &auftrag = d.Auftraege;
        const int xl = D + uX / 6;
        const int xw = D + 3 * uX + uX / 2;
        Schrift(10);
        int y = T + 7 * uY + uY / 9;
        const QList<QPair<QString, QString>> zeilen = {
            {QStringLiteral("Auftragsdatum:"),
             auftrag.FieldByName(QStringLiteral("AUFTRAGDATUM")).AsString()},
            {QStringLiteral("Auftragsnummer:"),
             QString::number(auftrag.FieldByName(QStringLiteral("ANR")).AsInteger())},
            {QStringLiteral("Kundennummer:"),
             QString::number(auftrag.FieldByName(QStringLiteral("KNR")).AsInteger())},
        };
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                y += TH(zeilen[i].first);
            c.TextOut(xl, y, zeilen[i].first);
            c.TextOut(xw, y, zeilen[i].second);
        }
        return y;
    }

    // Returns the table's top.
    int Refraktion()
    {
        const QString titel = QStringLiteral("Refraktionsdaten:");
        Schrift(10);
        const int yc = T + 10 * uY + uY + TH(titel) + 12;
        c.TextOut(A, yc, titel);
        const int oben = yc + TH(titel) + 12;
        const int unten = oben + uY + uY / 2;
        const int rechts = A + 9 * uX;
        c.MoveTo(A, oben);
        c.LineTo(rechts, oben);
        c.LineTo(rechts, unten);
        c.LineTo(A, unten);
        c.LineTo(A, oben);
        Linie(A, oben + uY / 2, rechts, oben + uY / 2);
        Linie(A, oben + uY, rechts, oben + uY);
        const int z = uX / 10;
        for (const int x : {uX / 2, uX / 2 + uX + z, uX / 2 + 2 * uX + 2 * z, uX / 2 + 3 * uX + 3 * z,
                            uX / 2 + 4 * uX + 3 * z, uX / 2 + 5 * uX + 3 * z, uX / 2 + 6 * uX + 4 * z,
                            uX / 2 + 7 * uX + 5 * z})
            Linie(A + x, oben, A + x, unten);
        Tabellentexte(oben);
        return oben;
    }

    void Tabellentexte(int oben)
    {
        const int z = uX / 10;
        const int v = uX / 20;
        const TZahlenformat zwei = TZahlenformat(4, 2).MitExponent();
        const TSpalte spalten[] = {
            {uX + v, QStringLiteral("SPH"), QStringLiteral("SPH"), zwei.MitPlus()},
            {2 * uX + z + v, QStringLiteral("CYL"), QStringLiteral("CYL"), zwei.MitPlus()},
            {3 * uX + 2 * z + v, QStringLiteral("ACHSE"), QStringLiteral("ACHSE"),
             TZahlenformat(3, 0).MitExponent(), QStringLiteral("°")},
            {4 * uX + 3 * z, QStringLiteral("ADD"), QStringLiteral("ADD"), zwei},
            {5 * uX + 3 * z, QStringLiteral("PD"), QStringLiteral("NPD"), zwei},
            {6 * uX + 3 * z, QStringLiteral("HÖHE"), QStringLiteral("NTH"),
             TZahlenformat(3, 1).MitExponent()},
            {7 * uX + 4 * z + v, QStringLiteral("VISUS"), QStringLiteral("VISUS"), zwei},
            {8 * uX + 5 * z + v, QStringLiteral("HSA"), QStringLiteral("HSA"), zwei},
        };
        // Header, R and L rows of 5 mm each, by their centres.
        const QList<QPair<QString, int>> zeilen = {{QStringLiteral("R"), oben + uY / 2 + uY / 4},
                                                   {QStringLiteral("L"), oben + uY + uY / 4}};
        Schrift(8);
        for (const TSpalte &spalte : spalten)
            Zentriert(A + spalte.Mitte, oben + uY / 4, spalte.Kopf);
        for (const auto &[seite, mitte] : zeilen) {
            Zentriert(A + uX / 4, mitte, seite);
            for (const TSpalte &spalte : spalten)
                Zentriert(A + spalte.Mitte, mitte,
                          spalte.Format.Text(Zahl(d.Auftraege, spalte.Stamm + seite)) + spalte.Einheit);
        }
    }

    QString Kunde(const QString &spalte) const { return Text(d.Kunden, spalte); }
    QString Auftrag(const QString &spalte) const { return Text(d.Auftraege, spalte); }

    // The two rules and the header between them; returns the running y of the first position.
    int Positionskopf(int linie1)
    {
        const int linie2 = linie1 + uY / 2;
        Linie(A, linie1, E, linie1);
        Linie(A, linie2, E, linie2);
        Schrift(10);
        const QString pos = QStringLiteral("Pos.");
        const int yh = linie2 - uY / 4 - TH(pos) / 2;
        c.TextOut(A + uX / 2 - TW(pos) / 2, yh, pos);
        c.TextOut(B, yh, QStringLiteral("Bezeichnung"));
        return yh + uY / 12 + uY / 2;
    }

    void Positionen(int linie1)
    {
        int y = Positionskopf(linie1);
        const QString brillenart = Auftrag(QStringLiteral("BRILLENART"));
        if (!brillenart.isEmpty()) {
            Schrift(9, true);
            c.TextOut(B, y, brillenart);
            Schrift(10);
            y += uY / 2;
        }
        // Both lenses name the order's one lens maker.
        const QString hersteller = Auftrag(QStringLiteral("GLASHERSTELLER"));
        int n = 1;
        for (const QString &seite : {QStringLiteral("R"), QStringLiteral("L")})
            if (!Auftrag("GLASBEZEICH" + seite).isEmpty())
                y = Posten(y, n++,
                           {"Brillenglas [" + seite + "]:  ",
                            {hersteller, Auftrag("GLASBEZEICH" + seite), Auftrag("GLASVERGUET" + seite)},
                            Auftrag("GLASGROES" + seite),
                            Auftrag("GLASFARBE" + seite)});
        const QStringList fassung = {Auftrag(QStringLiteral("FASSUNGLIEFERANT")),
                                     Auftrag(QStringLiteral("FASSUNGLINIE")),
                                     Auftrag(QStringLiteral("FASSUNGMODELL"))};
        if (!fassung.join(QString()).isEmpty())
            y = Posten(y, n,
                       {QStringLiteral("Brillenfassung:  "), fassung,
                        Auftrag(QStringLiteral("FASSUNGGROESSE")), Auftrag(QStringLiteral("FASSUNGFARBE"))});
        Linie(A, y + uY / 8 + uY / 2 - uX / 2, E, y + uY / 8 + uY / 2 - uX / 2);
    }

    // Returns the running y below the position.
    int Posten(int y, int n, const TPosten &posten)
    {
        const QString nummer = QString::number(n);
        c.TextOut(A + uX / 2 - TW(nummer), y, nummer);
        c.TextOut(B, y, posten.Bezeichnung + posten.Teile.join(kTeileTrenner));
        if (!posten.Groesse.isEmpty() || !posten.Farbe.isEmpty()) {
            const int einzug = TW(posten.Bezeichnung);
            Schrift(8);
            y += uY / 2 - uY / 16;
            const QString groesse = posten.Groesse.isEmpty()
                                        ? QString()
                                        : QStringLiteral("Größe: ") + posten.Groesse + kTeileTrenner;
            const QString farbe =
                posten.Farbe.isEmpty() ? QString() : QStringLiteral("Farbe: ") + posten.Farbe;
            c.TextOut(B + einzug, y, groesse + farbe);
            Schrift(10);
        }
        return y + uY / 2;
    }

    // An empty bitmap (no passport code) leaves the place and its caption blank.
    void QRCode(int oben, int unten)
    {
        if (d.QRCode != 1 || d.QRCodeBitmap.width() < 1 || d.QRCodeBitmap.height() < 1)
            return;
        const int links = D + uX / 6 + uX;
        const int rechts = E - uX;
        c.StretchDraw(QRect(links, oben, rechts - links, unten - oben), d.QRCodeBitmap);
        const QString titel = QStringLiteral("Brillenpass");
        Schrift(10);
        c.TextOut(links + (rechts - links) / 2 - TW(titel) / 2, unten - uY, titel);
    }

    TPreviewCanvas &c;
    const TAuftragsblattDaten &d;
    const int uX, uY;
    const int T, R, E, A, B, D;
};

} // namespace

QRect TAuftragsblatt::Drucken_Rechnung(TPreviewDocument &document, const TAuftragsblattDaten &daten)
{
    const int uX = document.ConvertX(100);
    const int uY = document.ConvertY(100);
    const QRect rand = document.PageBounds().adjusted(uX, uY, -uX, -uY);
    document.BeginDoc();
    try {
        TBlatt(document.Canvas(), daten, rand, uX, uY).Zeichnen();
    } catch (...) {
        document.EndDoc();
        throw;
    }
    document.EndDoc();
    return rand;
}
