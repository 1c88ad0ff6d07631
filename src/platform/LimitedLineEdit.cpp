#include "LimitedLineEdit.h"

#include <QValidator>

namespace {

// Refuses a change by the user that makes the text longer than both the limit and the text before
// it; the line edit then undoes the change. A text set by the program counts as unmodified and
// passes whole.
class TypingLimitValidator : public QValidator {
public:
    explicit TypingLimitValidator(LimitedLineEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        const qsizetype limit = m_edit->typingLimit();
        if (m_edit->isModified() && input.size() > limit && input.size() > m_accepted)
            return Invalid;
        m_accepted = input.size();
        return Acceptable;
    }

private:
    const LimitedLineEdit *m_edit;
    mutable qsizetype m_accepted = 0;
};

} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TypingLimitValidator(this));
}

void LimitedLineEdit::setTypingLimit(int limit)
{
    m_limit = limit;
}
