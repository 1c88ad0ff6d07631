#pragma once

#include <QString>

// The fixed-point form of the shop's number fields, shared by every place that shows a stored value:
// the stored value itself, rounded once to at most `stellen` significant digits and `dezimalen`
// decimals, halves away from zero, written with exactly `dezimalen` decimals, the workstation's
// decimal separator, a minus sign for negative values (none when it rounds to 0) and no group
// separators. A single-precision value widened to double keeps its exact value, so the FLOAT that
// 2,675 is stored as (2,67499995…) gives 2,67 wherever it is shown.
class TZahlenformat {
public:
    constexpr TZahlenformat(int stellen, int dezimalen) : m_stellen(stellen), m_dezimalen(dezimalen) {}

    // Values above 0 get a leading "+", unless they round to 0.
    constexpr TZahlenformat MitPlus() const
    {
        TZahlenformat format = *this;
        format.m_plus = true;
        return format;
    }

    // A value whose integer part, once rounded, has more digits than `stellen` is written in exponent
    // form instead: `stellen` significant digits, "E", the exponent's sign and at least two digits,
    // as 12345 with 4 digits is "1,235E+04".
    constexpr TZahlenformat MitExponent() const
    {
        TZahlenformat format = *this;
        format.m_exponent = true;
        return format;
    }

    QString Text(double wert) const;

private:
    int m_stellen;
    int m_dezimalen;
    bool m_plus = false;
    bool m_exponent = false;
};
