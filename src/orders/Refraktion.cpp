#include "Refraktion.h"

#include "platform/AppError.h"
#include "platform/dataset/FieldText.h"

namespace {

// A zero stays a plain zero, so that no "-0,00" is shown.
float ohneNegativeNull(float wert)
{
    return wert == 0.0f ? 0.0f : wert;
}

} // namespace

// The comma is counted whatever the locale's decimal separator is.
bool TRefraktion::Is_Negativ(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("+") || text == QLatin1String("-"))
        return false;
    if (text.count(QLatin1Char('+')) > 1 || text.count(QLatin1Char('-')) > 1 ||
        text.count(QLatin1Char(',')) > 1)
        return false;
    try {
        return float(TFieldText::ParseFloat(text).toDouble()) < 0.0f;
    } catch (const ConvertError &) {
        return false;
    }
}

TAugenwerte TRefraktion::Transponieren(const QString &sphaere, const QString &zylinder, const QString &achse)
{
    const TAugenwerte vorher{Wert(sphaere), Wert(zylinder), Wert(achse)};
    if (!vorher.Zylinder)
        return vorher;
    const float zyl = *vorher.Zylinder;
    TAugenwerte nachher{std::nullopt, ohneNegativeNull(-zyl), std::nullopt};
    if (vorher.Sphaere) {
        const float summe = *vorher.Sphaere + zyl;
        // A sum past the single-precision range could not be stored.
        if (!qIsFinite(summe))
            throw ConvertError(QStringLiteral("'%1 + %2' ist kein gültiger Gleitkommawert")
                                   .arg(sphaere.trimmed(), zylinder.trimmed()));
        nachher.Sphaere = ohneNegativeNull(summe);
    }
    if (vorher.Achse)
        nachher.Achse = Achse90(*vorher.Achse);
    return nachher;
}

// An empty edit, blanks only included, holds no value, as the data layer reads it.
std::optional<float> TRefraktion::Wert(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const float wert = float(TFieldText::ParseFloat(text).toDouble());
    // Past the single-precision range the value could not be stored.
    if (!qIsFinite(wert))
        throw ConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return wert;
}

float TRefraktion::Achse90(float achse)
{
    return achse + 90.0f <= 180.0f ? achse + 90.0f : achse - 90.0f;
}
