/*
 * Shows the information, error and question boxes through MessageBox::exec, each placed at a point
 * computed from the asking window's frame. The QWidget overloads only read that frame and pass it
 * on to the integer overloads. The information and question texts get an eight-space indent and
 * two trailing line breaks; the error box puts two line breaks between its two texts.
 */
#include "Meldung.h"

#include "platform/MessageBox.h"

#include <QWidget>

namespace {

const QString kIndent(8, u' ');
const QString kTwoLineBreaks = QStringLiteral("\r\n\r\n");

// mtInformation, and any value outside the four named ones, falls through to the Information icon.
MessageBox::Icon toIcon(TMsgDlgType symbol)
{
    switch (symbol) {
    case TMsgDlgType::mtWarning:
        return MessageBox::Icon::Warning;
    case TMsgDlgType::mtError:
        return MessageBox::Icon::Error;
    case TMsgDlgType::mtConfirmation:
        return MessageBox::Icon::Question;
    case TMsgDlgType::mtInformation:
        break;
    }
    return MessageBox::Icon::Information;
}

QRect frameOf(const QWidget *owner)
{
    // Without an owner the empty QRect gives 0, 0, 0, 0, so the box goes to (-150, -50).
    return owner ? owner->frameGeometry() : QRect();
}

} // namespace

// Example: left 100, top 200, width 801, height 601 give (100 + 400 - 150, 200 + 300 - 50) = (350,
// 450).
QPoint MeldungPosition(int left, int top, int width, int height)
{
    // Integer division drops the remainder toward zero, as the placement rule wants.
    return QPoint(left + width / 2 - 150, top + height / 2 - 50);
}

void Meldung_Info(int left, int top, int width, int height, const QString &text)
{
    MessageBox::exec({MessageBox::Icon::Information, MessageBox::Buttons::Ok, kIndent + text + kTwoLineBreaks,
                      MeldungPosition(left, top, width, height)});
}

void Meldung_Fehler(int left, int top, int width, int height, const QString &text1, const QString &text2)
{
    MessageBox::exec({MessageBox::Icon::Error, MessageBox::Buttons::Ok, text1 + kTwoLineBreaks + text2,
                      MeldungPosition(left, top, width, height)});
}

bool Meldung_Frage(int left, int top, int width, int height, TMsgDlgType symbol, const QString &text)
{
    // The answer is whatever exec returns for the Yes/No box.
    return MessageBox::exec({toIcon(symbol), MessageBox::Buttons::YesNo, kIndent + text + kTwoLineBreaks,
                             MeldungPosition(left, top, width, height)});
}

void Meldung_Info(const QWidget *owner, const QString &text)
{
    const QRect frame = frameOf(owner);
    Meldung_Info(frame.x(), frame.y(), frame.width(), frame.height(), text);
}

void Meldung_Fehler(const QWidget *owner, const QString &text1, const QString &text2)
{
    const QRect frame = frameOf(owner);
    Meldung_Fehler(frame.x(), frame.y(), frame.width(), frame.height(), text1, text2);
}

bool Meldung_Frage(const QWidget *owner, TMsgDlgType symbol, const QString &text)
{
    const QRect frame = frameOf(owner);
    return Meldung_Frage(frame.x(), frame.y(), frame.width(), frame.height(), symbol, text);
}
