#pragma once

#include <QString>
#include <QValidator>

// Keeps typed text within the length of a text column as the database counts it: in characters
// (code points), so that a character beyond the 16-bit range, such as an emoji, counts once and
// not as the two UTF-16 units Qt's widgets count. What goes beyond the limit is cut from the end
// of what was just typed or pasted; a text the program shows is never cut.
class TTextLimit : public QValidator {
    Q_OBJECT

public:
    explicit TTextLimit(QObject *parent = nullptr) : QValidator(parent) {}

    // No limit when 0.
    void SetLimit(int limit) { m_limit = limit; }
    int Limit() const { return m_limit; }

    // Cuts the input before the cursor, where the text just typed ends.
    State validate(QString &input, int &position) const override;

    // The length the database counts.
    static qsizetype Length(const QString &text);
    // Where to cut text that came in between start and end so that the text keeps to the limit;
    // end when nothing needs to go. Never splits a character. A text stored with CR LF line breaks
    // counts each line feed twice.
    static qsizetype CutFrom(const QString &text, qsizetype start, qsizetype end, int limit,
                             bool storedWithCrLf = false);

private:
    int m_limit = 0;
};
