/*
 * Builds the passport line by appending fields in a fixed order: the user name, the customer's
 * first name and name, the right lens, the frame, the order date, twelve prescription values and
 * two remark lines. Each value is read by column name from the current record and turned into text
 * by the small formatters here. Add_QRFeld then cleans each field and ends it with ";". The order
 * of the appends fixes each field's position, so a field moved or added shifts every later one.
 */
#include "Brillenpass.h"

#include "platform/Zahlenformat.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

const QString kOhneBenutzer = QStringLiteral("xxxxx");

float Zahl(const TDataset &daten, const QString &spalte)
{
    return float(daten.FieldByName(spalte).Value().toDouble());
}

QString Text(const TDataset &daten, const QString &spalte)
{
    return daten.FieldByName(spalte).Value().toString();
}

// Empty columns still take their place: an empty first name and the name "Meier" give " Meier",
// which is not empty and so is not turned into one space.
QString Texte(const TDataset &daten, const QStringList &spalten)
{
    QStringList texte;
    for (const QString &spalte : spalten)
        texte += Text(daten, spalte);
    return texte.join(QLatin1Char(' '));
}

QString ZweiStellen(const TDataset &daten, const QString &spalte)
{
    return TZahlenformat(4, 2).Text(Zahl(daten, spalte));
}

QString MitVorzeichen(const TDataset &daten, const QString &spalte)
{
    return TZahlenformat(4, 2).MitPlus().Text(Zahl(daten, spalte));
}

QString EineStelle(const TDataset &daten, const QString &spalte)
{
    return TZahlenformat(3, 1).Text(Zahl(daten, spalte));
}

// Whole degrees, halves to the even neighbour; adding 0 turns a rounded -0 into 0.
QString Achse(const TDataset &daten, const QString &spalte)
{
    // The value passes through float first; under the default rounding 92.5 gives "92" and 93.5
    // gives "94".
    return QString::number(std::nearbyint(double(Zahl(daten, spalte))) + 0.0, 'f', 0);
}

QString Datum(const TDataset &daten, const QString &spalte)
{
    // An invalid or missing date gives an empty text, which Add_QRFeld turns into one space.
    const QDate datum = daten.FieldByName(spalte).Value().toDate();
    return datum.isValid() ? QLocale().toString(datum, TFieldText::DateFormat()) : QString();
}

QString Glas(const TDataset &auftraege)
{
    // Only the right-eye lens columns are read, besides the manufacturer, and joined by spaces;
    // the left lens does not appear in the passport.
    return QStringList{
        Text(auftraege, QStringLiteral("GLASHERSTELLER")),    Text(auftraege, QStringLiteral("GLASBEZEICHR")),
        ZweiStellen(auftraege, QStringLiteral("GLASINDEXR")), Text(auftraege, QStringLiteral("GLASFARBER")),
        Text(auftraege, QStringLiteral("GLASVERGUETR")),      Text(auftraege, QStringLiteral("GLASGROESR"))}
        .join(QLatin1Char(' '));
}

// Fields 6 to 17: refraction, axes, additions, PD and fitting heights of both eyes.
void AddWerte(QString &pass, const TDataset &auftraege)
{
    using Format = QString (*)(const TDataset &, const QString &);
    // The list order fixes the field positions: each quantity right eye then left eye, sphere
    // first and fitting height last.
    const QList<QPair<const char *, Format>> werte = {
        {"SPHR", MitVorzeichen}, {"SPHL", MitVorzeichen}, {"CYLR", MitVorzeichen}, {"CYLL", MitVorzeichen},
        {"ACHSER", Achse},       {"ACHSEL", Achse},       {"ADDR", ZweiStellen},   {"ADDL", ZweiStellen},
        {"NPDR", ZweiStellen},   {"NPDL", ZweiStellen},   {"NTHR", EineStelle},    {"NTHL", EineStelle},
    };
    for (const auto &[spalte, format] : werte)
        TBrillenpass::Add_QRFeld(pass, format(auftraege, QString::fromLatin1(spalte)));
}

} // namespace

QString TBrillenpass::Make_BrillenpassText(const TDataset &auftraege, const TDataset &kunden,
                                           const QString &lizenzcode)
{
    // The first field is ended here directly rather than through Add_QRFeld.
    QString pass = (lizenzcode.isEmpty() ? kOhneBenutzer : lizenzcode) + QLatin1Char(';');
    Add_QRFeld(pass, Texte(kunden, {QStringLiteral("VORNAME"), QStringLiteral("NAME")}));
    Add_QRFeld(pass, Glas(auftraege));
    Add_QRFeld(pass, Texte(auftraege, {QStringLiteral("FASSUNGLIEFERANT"), QStringLiteral("FASSUNGLINIE"),
                                       QStringLiteral("FASSUNGMODELL"), QStringLiteral("FASSUNGFARBE"),
                                       QStringLiteral("FASSUNGGROESSE")}));
    Add_QRFeld(pass, Datum(auftraege, QStringLiteral("AUFTRAGDATUM")));
    AddWerte(pass, auftraege);
    // Cutting the remark to two lines keeps line breaks out of the one-line text.
    Add_QRFeld(pass, Get_BemerkungZeilen(Text(auftraege, QStringLiteral("BEMERKUNG"))));
    return pass;
}

void TBrillenpass::Check_QRFeld(QString &feld)
{
    if (feld.isEmpty())
        feld = QStringLiteral(" ");
    else
        feld.replace(QLatin1Char(';'), QLatin1Char(','));
}

void TBrillenpass::Add_QRFeld(QString &text, QString feld)
{
    Check_QRFeld(feld);
    text += feld + QLatin1Char(';');
}

QString TBrillenpass::Get_BemerkungZeilen(const QString &bemerkung)
{
    const auto umbruch = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    // Example "A\r\n\r\nB\nC": the first line ends at the "\r", the skip lands on "B", and the
    // second line ends at the next "\n", giving "AB". Without any break the whole remark is
    // returned and the second part is empty.
    const auto ersteEnde = std::find_if(bemerkung.begin(), bemerkung.end(), umbruch);
    const auto zweiteAnfang = std::find_if_not(ersteEnde, bemerkung.end(), umbruch);
    const auto zweiteEnde = std::find_if(zweiteAnfang, bemerkung.end(), umbruch);
    return QString(bemerkung.begin(), ersteEnde - bemerkung.begin()) +
           QString(zweiteAnfang, zweiteEnde - zweiteAnfang);
}
