#pragma once

#include <QLineEdit>

// A one-line edit that limits what the user types, not what the program shows. QLineEdit's
// maxLength also cuts a text given by setText, so a stored value longer than the field would lose
// its end by merely being opened and saved. Here a text set by the program is shown and kept whole;
// the user cannot make the text longer than the limit, nor an over-long text longer than it is.
class LimitedLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)
public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

    int typingLimit() const { return m_limit; }
    void setTypingLimit(int limit);

private:
    int m_limit = 32767;
};
