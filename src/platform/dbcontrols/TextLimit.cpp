/*
 * Measures text in code points and finds where to trim newly entered text so that it keeps to a
 * limit, optionally counting each line feed as two characters for CR LF storage.
 */
#include "TextLimit.h"

#include <algorithm>

QValidator::State TTextLimit::validate(QString &input, int &position) const
{
    // The text just typed ends at the cursor. The excess before it is removed and the cursor moves
    // back to the cut, so the input always ends Acceptable.
    const qsizetype from = CutFrom(input, 0, position, m_limit);
    input.remove(from, position - from);
    position = int(from);
    return Acceptable;
}

qsizetype TTextLimit::Length(const QString &text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isLowSurrogate(); });
}

qsizetype TTextLimit::CutFrom(const QString &text, qsizetype start, qsizetype end, int limit,
                              bool storedWithCrLf)
{
    const qsizetype lineFeeds = storedWithCrLf ? text.count(QLatin1Char('\n')) : 0;
    // Example: limit 5, and "abcdef" with "def" just typed at 3 to 6. The excess is 1, so from
    // steps back from 6 to 5 and only "f" is cut.
    qsizetype excess = limit > 0 ? Length(text) + lineFeeds - limit : 0;
    qsizetype from = end;
    while (excess > 0 && from > start) {
        --from;
        // A surrogate pair is stepped over as one character and counted once.
        if (text[from].isLowSurrogate() && from > start && text[from - 1].isHighSurrogate())
            --from;
        // With CR LF storage, removing one line feed frees two of the limit's characters.
        excess -= storedWithCrLf && text[from] == QLatin1Char('\n') ? 2 : 1;
    }
    return from;
}
