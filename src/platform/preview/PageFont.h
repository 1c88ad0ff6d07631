#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// How text is set on a recorded page, shared by measuring and drawing so that both agree.
namespace PageFont {

// Page units per inch: the page unit is 0.01 mm.
constexpr double kUnitsPerInch = 2540.0;

// The families a font name is drawn with: "Arial" falls back to Liberation Sans, which has the same
// metrics, where Arial itself is not installed.
QStringList Families(const QString &name);

// The font sized in page units: its point size turned into a whole pixel size at the page's
// resolution, as a printer's canvas does, without hinting, so that widths do not depend on a screen.
QFont InUnits(const QFont &font);

// The text as it appears on paper: a soft hyphen is printed as a hyphen, where Qt would hide it.
QString Printed(const QString &text);

} // namespace PageFont
