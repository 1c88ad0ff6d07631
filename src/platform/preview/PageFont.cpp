/*
 * Provides the font helpers that page measuring and drawing share: family fallbacks, a point size
 * turned into page units, and the printed form of a text.
 */
#include "PageFont.h"

#include <QtMath>

namespace PageFont {

QStringList Families(const QString &name)
{
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {name, QStringLiteral("Liberation Sans")};
    return {name};
}

QFont InUnits(const QFont &font)
{
    QFont inUnits(font);
    // Example: 12 pt is 12 × 2540 / 72 = 423.33 units, rounded to a pixel size of 423.
    inUnits.setPixelSize(qRound(font.pointSizeF() * kUnitsPerInch / 72.0));
    inUnits.setHintingPreference(QFont::PreferNoHinting);
    return inUnits;
}

QString Printed(const QString &text)
{
    QString printed(text);
    printed.replace(QChar(0x00AD), QLatin1Char('-'));
    return printed;
}

} // namespace PageFont
