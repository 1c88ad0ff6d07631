#include "DBMemo.h"

#include "platform/Guard.h"
#include "platform/dataset/DataField.h"
#include "platform/dbcontrols/TextLimit.h"

#include <QFocusEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The Windows version stores and expects CR LF between lines; a remark stored with LF alone reads
// the same.
QString gespeichert(const QString &shown)
{
    QString text = shown;
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString angezeigt(const QString &stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

TDBMemo::TDBMemo(QWidget *parent) : QPlainTextEdit(parent), m_link(this)
{
    m_link.OnDataChange = [this] { ShowField(); };
    m_link.OnUpdateData = [this] { m_link.Field()->SetText(gespeichert(toPlainText())); };
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        RunGuarded([&] { ContentsChanged(position, removed, added); });
    });
    ShowField();
}

void TDBMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_link.LeftBy(*event))
        m_link.UpdateRecordOnFocusOut();
}

void TDBMemo::ShowField()
{
    const TDataField *field = m_link.Field();
    setReadOnly(!m_link.CanModify());
    m_showing = true;
    m_text = field ? angezeigt(field->Text()) : QString();
    setPlainText(m_text);
    m_showing = false;
}

// Text beyond the column's length is cut from the end of what was just typed or pasted, so the
// text already there stays whole.
void TDBMemo::ContentsChanged(int position, int, int added)
{
    if (m_showing || toPlainText() == m_text)
        return;
    const TDataField *field = m_link.Field();
    const int end = position + added;
    const qsizetype from = TTextLimit::CutFrom(toPlainText(), position, end, field ? field->Size() : 0, true);
    if (from < end) {
        QTextCursor cursor(document());
        cursor.setPosition(int(from));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        m_showing = true;
        cursor.removeSelectedText();
        m_showing = false;
    }
    m_text = toPlainText();
    m_link.UserChanged();
}
