#include "DigitsLineEdit.h"

#include <QPointer>
#include <QValidator>
#include <algorithm>

namespace {

// Refuses a change by the user that brings in anything but a digit, then asks the typing limit. A
// sign set by the program may stay while the user changes the digits around it.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(const QLineEdit *edit, const QValidator *limit)
        : QValidator(const_cast<QLineEdit *>(edit)), m_edit(edit), m_limit(limit)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const qsizetype others =
            std::count_if(input.cbegin(), input.cend(), [](QChar c) { return c < u'0' || c > u'9'; });
        if (m_edit->isModified() && others > m_acceptedOthers)
            return Invalid;
        const State state = m_limit ? m_limit->validate(input, pos) : Acceptable;
        if (state == Acceptable)
            m_acceptedOthers = others;
        return state;
    }

private:
    const QLineEdit *m_edit;
    QPointer<const QValidator> m_limit;
    mutable qsizetype m_acceptedOthers = 0;
};

} // namespace

DigitsLineEdit::DigitsLineEdit(QWidget *parent) : LimitedLineEdit(parent)
{
    setValidator(new DigitsValidator(this, validator()));
}
