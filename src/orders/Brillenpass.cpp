#include "Brillenpass.h"

#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

const QString kOhneBenutzer = QStringLiteral("xxxxx");

// A finite number as decimal digits: its value is Ziffern × 10^Exponent; Ziffern has no leading zero
// unless the number is 0.
struct TDezimalzahl {
    bool Negativ = false;
    std::string Ziffern;
    int Exponent = 0;

    // The place value (power of ten) of the first digit.
    int Oberste() const { return Exponent + int(Ziffern.size()) - 1; }
};

// The shortest decimal form that reads back as the same float: the value as the user typed it, so a
// stored 2.675 rounds as 2,675 and not as its binary 2.67499995.
TDezimalzahl Kuerzeste(float wert)
{
    char puffer[32];
    const std::to_chars_result ende =
        std::to_chars(std::begin(puffer), std::end(puffer), wert, std::chars_format::scientific);
    const std::string text(puffer, ende.ptr);
    const size_t e = text.find('e');
    TDezimalzahl zahl;
    zahl.Negativ = text.front() == '-';
    for (size_t i = zahl.Negativ ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            zahl.Ziffern += text[i];
    zahl.Exponent = std::stoi(text.substr(e + 1)) - int(zahl.Ziffern.size()) + 1;
    return zahl;
}

void Erhoehen(std::string &ziffern)
{
    for (auto ziffer = ziffern.rbegin(); ziffer != ziffern.rend(); ++ziffer) {
        if (*ziffer != '9') {
            ++*ziffer;
            return;
        }
        *ziffer = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
}

// The digits of the value counted in units of 10^letzte, rounded half away from zero; empty for 0.
std::string Gerundet(const TDezimalzahl &zahl, int letzte)
{
    const int behalten = zahl.Oberste() - letzte + 1;
    if (behalten < 0)
        return {};
    std::string ziffern = zahl.Ziffern.substr(0, size_t(behalten));
    ziffern.resize(size_t(behalten), '0');
    if (size_t(behalten) < zahl.Ziffern.size() && zahl.Ziffern[size_t(behalten)] >= '5')
        Erhoehen(ziffern);
    return ziffern;
}

// The fixed-point form of the shop's number fields: rounded to at most `stellen` significant digits
// and `dezimalen` decimals, halves away from zero, and written with exactly `dezimalen` decimals,
// the workstation's decimal separator and no group separators.
QString Festkomma(float wert, int stellen, int dezimalen)
{
    if (!std::isfinite(wert))
        return QLocale().toString(wert);
    const TDezimalzahl zahl = Kuerzeste(wert);
    const int letzte = std::max(-dezimalen, zahl.Oberste() - stellen + 1);
    std::string ziffern = Gerundet(zahl, letzte);
    ziffern.append(size_t(letzte + dezimalen), '0');
    if (ziffern.size() <= size_t(dezimalen))
        ziffern.insert(0, size_t(dezimalen) + 1 - ziffern.size(), '0');
    const bool negativ = zahl.Negativ && ziffern.find_first_not_of('0') != std::string::npos;
    const size_t komma = ziffern.size() - size_t(dezimalen);
    return QString::fromLatin1(negativ ? "-" : "") + QString::fromStdString(ziffern.substr(0, komma)) +
           QLocale().decimalPoint() + QString::fromStdString(ziffern.substr(komma));
}

float Zahl(const TDataset &daten, const QString &spalte)
{
    return float(daten.FieldByName(spalte).Value().toDouble());
}

QString Text(const TDataset &daten, const QString &spalte)
{
    return daten.FieldByName(spalte).Value().toString();
}

QString Texte(const TDataset &daten, const QStringList &spalten)
{
    QStringList texte;
    for (const QString &spalte : spalten)
        texte += Text(daten, spalte);
    return texte.join(QLatin1Char(' '));
}

QString ZweiStellen(const TDataset &daten, const QString &spalte)
{
    return Festkomma(Zahl(daten, spalte), 4, 2);
}

QString MitVorzeichen(const TDataset &daten, const QString &spalte)
{
    return (Zahl(daten, spalte) > 0 ? QStringLiteral("+") : QString()) + ZweiStellen(daten, spalte);
}

QString EineStelle(const TDataset &daten, const QString &spalte)
{
    return Festkomma(Zahl(daten, spalte), 3, 1);
}

// Whole degrees, halves to the even neighbour; adding 0 turns a rounded -0 into 0.
QString Achse(const TDataset &daten, const QString &spalte)
{
    return QString::number(std::nearbyint(double(Zahl(daten, spalte))) + 0.0, 'f', 0);
}

QString Datum(const TDataset &daten, const QString &spalte)
{
    const QDate datum = daten.FieldByName(spalte).Value().toDate();
    return datum.isValid() ? QLocale().toString(datum, TFieldText::DateFormat()) : QString();
}

QString Glas(const TDataset &auftraege)
{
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
    QString pass = (lizenzcode.isEmpty() ? kOhneBenutzer : lizenzcode) + QLatin1Char(';');
    Add_QRFeld(pass, Texte(kunden, {QStringLiteral("VORNAME"), QStringLiteral("NAME")}));
    Add_QRFeld(pass, Glas(auftraege));
    Add_QRFeld(pass, Texte(auftraege, {QStringLiteral("FASSUNGLIEFERANT"), QStringLiteral("FASSUNGLINIE"),
                                       QStringLiteral("FASSUNGMODELL"), QStringLiteral("FASSUNGFARBE"),
                                       QStringLiteral("FASSUNGGROESSE")}));
    Add_QRFeld(pass, Datum(auftraege, QStringLiteral("AUFTRAGDATUM")));
    AddWerte(pass, auftraege);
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
    const auto ersteEnde = std::find_if(bemerkung.begin(), bemerkung.end(), umbruch);
    const auto zweiteAnfang = std::find_if_not(ersteEnde, bemerkung.end(), umbruch);
    const auto zweiteEnde = std::find_if(zweiteAnfang, bemerkung.end(), umbruch);
    return QString(bemerkung.begin(), ersteEnde - bemerkung.begin()) +
           QString(zweiteAnfang, zweiteEnde - zweiteAnfang);
}
