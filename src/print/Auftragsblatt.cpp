#include "Auftragsblatt.h"

#include "Einpassen.h"
#include "platform/Zahlenformat.h"
#include "platform/dataset/Dataset.h"
#include "platform/preview/PreviewDocument.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

// Space, soft hyphen, space: the printer shows the soft hyphen as a small dash between the parts.
const QString kAbsenderTrenner = QStringLiteral(" \u00AD ");
const QString kTeileTrenner = QStringLiteral("   ");
// Room a table value leaves between the two rules of its cell: half the pen's width at each.
constexpr int kZellrand = 20;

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
    using TSatz = Einpassen::TSatz;

public:
    // rand: the page less uX across and uY down on every side.
    TBlatt(TPreviewCanvas &canvas, const TAuftragsblattDaten &daten, const QRect &rand, int einheitX,
           int einheitY)
        : c(canvas), d(daten), uX(einheitX), uY(einheitY), L(rand.left()), T(rand.top()),
          R(rand.left() + rand.width()), E(R - uX), A(rand.left() + uX + uX / 2), B(rand.left() + 3 * uX),
          D(R - 7 * uX + uX / 2)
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

    TSatz Setzen(const QString &text, int breite) { return Einpassen::Setzen(c, text, breite); }
    void Ausgeben(int x, int y, const TSatz &satz) { Einpassen::Ausgeben(c, x, y, satz); }

    // A text that may be longer than the `breite` it has, drawn fitted.
    void Eingepasst(int x, int y, const QString &text, int breite) { Ausgeben(x, y, Setzen(text, breite)); }

    void Briefkopftext(int x, int y, const TSatz &satz)
    {
        Ausgeben(x, y, satz);
        m_briefkopf.emplace_back(x, y, satz.Breite, satz.Hoehe);
    }

    // The right end of the room for a text between oben and unten: the letterhead's texts beside it
    // keep a quarter of uX from it, and nothing passes E.
    int FreiBis(int oben, int unten) const
    {
        int rechts = E;
        for (const QRect &text : m_briefkopf)
            if (text.top() < unten && text.top() + text.height() > oben)
                rechts = std::min(rechts, text.left() - uX / 4);
        return rechts;
    }

    QString Firmenname() const
    {
        return d.Firma.Firma.isEmpty() ? d.Firma.Vorname + QLatin1Char(' ') + d.Firma.Name : d.Firma.Firma;
    }

    QString Ortszeile() const { return d.Firma.Plz + QLatin1Char(' ') + d.Firma.Ort; }

    void Briefkopf()
    {
        const TMandantData &f = d.Firma;
        Schrift(24);
        int y = T + uY / 3;
        const TSatz name = Setzen(Firmenname(), E - L);
        Briefkopftext(E - name.Breite, y, name);
        y += TH(name.Text) + uY / 10;
        Schrift(12);
        const TSatz strasse = Setzen(f.Strasse, E - L);
        const TSatz ort = Setzen(Ortszeile(), E - L);
        const int xs = E - std::max(strasse.Breite, ort.Breite);
        if (!f.Strasse.isEmpty()) {
            Briefkopftext(xs, y, strasse);
            y += TH(f.Strasse) + uY / 10;
        }
        Briefkopftext(xs, y, ort);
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
        std::vector<TSatz> werte;
        int breite = 0;
        for (const TKontakt &zeile : zeilen) {
            werte.push_back(Setzen(zeile.Wert, E - L - einzug));
            breite = std::max(breite, werte.back().Breite);
        }
        const int x = E - breite;
        for (size_t i = 0; i < werte.size(); ++i) {
            const TKontakt &zeile = zeilen.begin()[i];
            if (zeile.Wert.isEmpty())
                continue;
            Briefkopftext(x - einzug, y, Setzen(zeile.Bezeichnung, einzug));
            Briefkopftext(x, y, werte[i]);
            y += TH(zeile.Wert) + zeile.Abstand;
        }
        return y;
    }

    // On letter paper the line is left out but its height kept, so that the address starts at the
    // same height on both media. A line that would reach the letterhead beside it is fitted into the
    // room before it; the address still starts at the same height.
    int Absender()
    {
        const QString name = Firmenname();
        Schrift(7);
        const int y = T + 4 * uY + uY / 2;
        if (d.Medium != 1)
            return y + TH(name) + 2;
        const QString zeile = name + kAbsenderTrenner + d.Firma.Strasse + kAbsenderTrenner + Ortszeile();
        const int linie = y + TH(zeile) + 2;
        const TSatz gedruckt = Setzen(zeile, FreiBis(y, linie + 1) - A);
        Ausgeben(A, y, gedruckt);
        Linie(A, linie, A + gedruckt.Breite, linie);
        return linie;
    }

    void Adresse(int y)
    {
        const QString anrede = Kunde(QStringLiteral("ANREDE"));
        const QString strasse = Kunde(QStringLiteral("STRASSE"));
        const QString ort = Kunde(QStringLiteral("ORT"));
        Schrift(12);
        y += uY / 2;
        if (!anrede.isEmpty()) {
            Adresszeile(y, anrede);
            y += TH(anrede) + uY / 10;
        }
        Adresszeile(y,
                    Kunde(QStringLiteral("VORNAME")) + QStringLiteral("  ") + Kunde(QStringLiteral("NAME")));
        if (!strasse.isEmpty()) {
            y += TH(strasse) + uY / 10;
            Adresszeile(y, strasse);
        }
        if (ort.isEmpty())
            return;
        const QString ortszeile = Kunde(QStringLiteral("PLZ")) + QStringLiteral("  ") + ort;
        Adresszeile(y + TH(ortszeile) + uY / 3, ortszeile);
    }

    // An address line ends at E, and keeps clear of the order data where it stands beside them.
    void Adresszeile(int y, const QString &text)
    {
        const int punkte = c.FontSize();
        Schrift(10);
        const int datenUnten = AuftragsdatenOben() + 3 * TH(QStringLiteral("Auftragsdatum:"));
        Schrift(punkte);
        const bool daneben = y < datenUnten && y + TH(text) > AuftragsdatenOben();
        Eingepasst(A, y, text, (daneben ? D + uX / 6 - uX / 4 : E) - A);
    }

    int AuftragsdatenOben() const { return T + 7 * uY + uY / 9; }

    // Returns the top of the last line.
    int Auftragsdaten()
    {
        const TDataset &auftrag = d.Auftraege;
        const int xl = D + uX / 6;
        const int xw = D + 3 * uX + uX / 2;
        Schrift(10);
        int y = AuftragsdatenOben();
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
        const std::array<int, 10> grenzen = Spaltengrenzen();
        for (size_t i = 1; i + 1 < grenzen.size(); ++i)
            Linie(A + grenzen[i], oben, A + grenzen[i], unten);
        Tabellentexte(oben, grenzen);
        return oben;
    }

    // The table's edges and rules across, from A: the side column, then the eight value columns.
    std::array<int, 10> Spaltengrenzen() const
    {
        const int z = uX / 10;
        return {0,
                uX / 2,
                uX / 2 + uX + z,
                uX / 2 + 2 * uX + 2 * z,
                uX / 2 + 3 * uX + 3 * z,
                uX / 2 + 4 * uX + 3 * z,
                uX / 2 + 5 * uX + 3 * z,
                uX / 2 + 6 * uX + 4 * z,
                uX / 2 + 7 * uX + 5 * z,
                9 * uX};
    }

    // A value wider than its cell is fitted between the cell's rules.
    void Tabellentexte(int oben, const std::array<int, 10> &grenzen)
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
            for (size_t i = 0; i < std::size(spalten); ++i) {
                const TSpalte &spalte = spalten[i];
                const QString wert =
                    spalte.Format.Text(Zahl(d.Auftraege, spalte.Stamm + seite)) + spalte.Einheit;
                const TSatz satz = Setzen(wert, grenzen[i + 2] - grenzen[i + 1] - kZellrand);
                Ausgeben(A + spalte.Mitte - satz.Breite / 2, mitte - satz.Hoehe / 2, satz);
            }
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
            Eingepasst(B, y, brillenart, E - B);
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
        Eingepasst(B, y, posten.Bezeichnung + posten.Teile.join(kTeileTrenner), E - B);
        if (!posten.Groesse.isEmpty() || !posten.Farbe.isEmpty()) {
            const int einzug = TW(posten.Bezeichnung);
            Schrift(8);
            y += uY / 2 - uY / 16;
            const QString groesse = posten.Groesse.isEmpty()
                                        ? QString()
                                        : QStringLiteral("Größe: ") + posten.Groesse + kTeileTrenner;
            const QString farbe =
                posten.Farbe.isEmpty() ? QString() : QStringLiteral("Farbe: ") + posten.Farbe;
            Eingepasst(B + einzug, y, groesse + farbe, E - B - einzug);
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
    const int L, T, R, E, A, B, D;
    // Where the letterhead's texts stand, so that the sender line keeps clear of them.
    std::vector<QRect> m_briefkopf;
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
