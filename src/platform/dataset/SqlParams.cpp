/*
 * Finds colon-prefixed parameter names in SQL text while skipping quoted texts, and either lists
 * them or replaces each with its value as an SQL literal.
 */
#include "SqlParams.h"

#include <QDate>

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

void TSqlParams::Scan(const QString &sql,
                      const std::function<void(const QString &, qsizetype, qsizetype)> &found)
{
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Inside quotes only the same quote mark ends the text; a doubled quote as in 'it''s'
        // closes and at once reopens, so the scan stays inside.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ':' && i + 1 < sql.size() && isNameChar(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            found(sql.mid(i + 1, end - i - 1), i, end);
            i = end - 1;
        }
    }
}

QStringList TSqlParams::Names(const QString &sql)
{
    QStringList names;
    Scan(sql, [&](const QString &name, qsizetype, qsizetype) {
        // A name repeated in another letter case counts once, in its first spelling.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    });
    return names;
}

QString TSqlParams::Inline(const QString &sql, const TBinder &binder)
{
    QString result;
    qsizetype copied = 0;
    Scan(sql, [&](const QString &name, qsizetype start, qsizetype end) {
        result += sql.mid(copied, start - copied) + Literal(binder(name));
        copied = end;
    });
    return result + sql.mid(copied);
}

QString TSqlParams::Literal(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.metaType().id()) {
    case QMetaType::QString:
        // O'Brien becomes 'O''Brien'.
        return QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    case QMetaType::QDate:
        return QStringLiteral("DATE '%1'").arg(value.toDate().toString(Qt::ISODate));
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits let any double read back as the same value.
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return QString::number(value.toLongLong());
    }
}
