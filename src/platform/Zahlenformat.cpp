#include "Zahlenformat.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A finite number as decimal digits: its value is Ziffern × 10^Exponent; Ziffern has no leading zero
// unless the number is 0.
struct TDezimalzahl {
    bool Negativ = false;
    std::string Ziffern;
    int Exponent = 0;

    // The place value (power of ten) of the first digit.
    int Oberste() const { return Exponent + int(Ziffern.size()) - 1; }
};

// Significant digits of the longest exact decimal form of a double.
constexpr int kExakteStellen = 767;

// The value exactly as stored, digit for digit: rounding it once is what keeps every view of a value
// alike, where rounding a rounded form first could differ in the last place.
TDezimalzahl Exakt(double wert)
{
    char puffer[kExakteStellen + 16];
    const std::to_chars_result ende = std::to_chars(std::begin(puffer), std::end(puffer), wert,
                                                    std::chars_format::scientific, kExakteStellen - 1);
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

QString Ziffern(const std::string &ziffern, size_t von, size_t anzahl = std::string::npos)
{
    return QString::fromStdString(ziffern.substr(von, anzahl));
}

} // namespace

QString TZahlenformat::Text(double wert) const
{
    if (!std::isfinite(wert))
        return QLocale().toString(wert);
    const TDezimalzahl zahl = Exakt(wert);
    const size_t dezimalen = size_t(m_dezimalen);
    const int letzte = std::max(-m_dezimalen, zahl.Oberste() - m_stellen + 1);
    std::string ziffern = Gerundet(zahl, letzte);
    ziffern.append(size_t(letzte + m_dezimalen), '0');
    if (ziffern.size() <= dezimalen)
        ziffern.insert(0, dezimalen + 1 - ziffern.size(), '0');
    // A value that rounds to 0 is shown as 0, without either sign.
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    const QString vorzeichen = null           ? QString()
                               : zahl.Negativ ? QStringLiteral("-")
                               : m_plus       ? QStringLiteral("+")
                                              : QString();
    const QString komma = QLocale().decimalPoint();
    const size_t ganze = ziffern.size() - dezimalen;
    if (m_exponent && ganze > size_t(m_stellen)) {
        const QString mantisse =
            m_stellen > 1 ? komma + Ziffern(ziffern, 1, size_t(m_stellen) - 1) : QString();
        return vorzeichen + Ziffern(ziffern, 0, 1) + mantisse +
               QStringLiteral("E+%1").arg(qulonglong(ganze - 1), 2, 10, QLatin1Char('0'));
    }
    return vorzeichen + Ziffern(ziffern, 0, ganze) +
           (dezimalen > 0 ? komma + Ziffern(ziffern, ganze) : QString());
}
