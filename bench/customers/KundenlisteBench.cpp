// The customer list on 100 000 customers (with 300 000 orders): a re-sort by town and a look-up by
// surname prefix that only the last row matches. Each is compared, in one run on the same texts,
// with the plainest way to do the same: std::sort over precomputed collation keys, and a loop
// comparing prefixes without regard to case.
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "customers/KundenSucher.h"
#include "customers/KundenlisteSortierung.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <numeric>

namespace {

const int kKunden = 100000;
const int kAuftraege = 300000;
const int kRounds = 5;
const double kMaxSortRatio = 2.0;
const double kMaxLookupRatio = 2.0;
// Sorts after every generated surname, so that only the last row in surname order begins with it.
const QString kLetzterName = QStringLiteral("Zyzzyva");

const QList<TSortField> kNamensfolge = {{QStringLiteral("NAME"), false}, {QStringLiteral("VORNAME"), false}};

// Reads the column in the dataset's current row order, so the texts follow whichever sort is set
// at the time of the call.
QStringList columnTexts(const TDataset &kunden, const QString &column)
{
    const int field = kunden.FieldByName(column).Index();
    QStringList texts;
    texts.reserve(kunden.RecordCount());
    for (int row = 0; row < kunden.RecordCount(); ++row)
        texts << kunden.ValueAt(row, field).toString();
    return texts;
}

QCollator germanCollator()
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Makes one collation key per text up front, so the sort compares keys instead of collating the
// strings again.
std::vector<QCollatorSortKey> collationKeys(const QStringList &texts)
{
    const QCollator collator = germanCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text));
    return keys;
}

// Sorts a permutation of row indices; the resulting order is dropped because only the time is
// measured.
void sortByKeys(const std::vector<QCollatorSortKey> &keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
}

// Scans from the top and stops at the first case-insensitive match, returning -1 if nothing
// matches; a match only at the end means reading every text.
int firstWithPrefix(const QStringList &texts, const QString &prefix)
{
    for (int row = 0; row < texts.size(); ++row) {
        if (texts[row].startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

// Aborts through qFatal, so a wrong result is never timed or reported.
void expect(bool ok, const char *what)
{
    if (!ok)
        qFatal("%s", what);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTextStream out(stdout);
    // Generates kKunden - 1 customers; the insert below adds the last one, giving exactly kKunden
    // rows.
    TBenchDatabase database(kKunden - 1, kAuftraege, out);
    TDaba &daba = database.Daba();
    // The binder supplies KNR = kKunden and NAME = kLetzterName, so the added row sorts last in
    // the name order.
    daba.daba_connect.Execute(
        QStringLiteral("INSERT INTO KUNDENTAB (KNR, NAME) VALUES (:KNR, :NAME)"), [](const QString &name) {
            return name == QStringLiteral("KNR") ? QVariant(kKunden) : QVariant(kLetzterName);
        });
    daba.daba_connect.Commit();
    TDataset &kunden = daba.kunden_query;
    // The sort is set before Open, so the rows load in name order.
    kunden.SetSortFields(kNamensfolge);
    kunden.Open();

    // The sort fields the list moves to when ORT is chosen, starting from the name order.
    const QList<TSortField> nachOrt = TKundenlisteSortierung::Naechste(kNamensfolge, QStringLiteral("ORT"));
    const QStringList orte = columnTexts(kunden, QStringLiteral("ORT"));
    // The reference twice: with the making of the keys, and the sort alone on keys made beforehand.
    const qint64 sortReference = BestOf(kRounds, [&] { sortByKeys(collationKeys(orte)); });
    const std::vector<QCollatorSortKey> keys = collationKeys(orte);
    // The keys are built outside the timer, so this figure covers only the sort.
    const qint64 sortOnlyReference = BestOf(kRounds, [&] { sortByKeys(keys); });
    // The prepare step restores the name order outside the timer, so every round re-sorts from the
    // same starting order.
    const qint64 sortList = BestOf(
        kRounds, [&] { kunden.SetSortFields(nachOrt); }, [&] { kunden.SetSortFields(kNamensfolge); });

    // Back to name order, so that index kKunden - 1 in namen is the added row.
    kunden.SetSortFields(kNamensfolge);
    const QStringList namen = columnTexts(kunden, QStringLiteral("NAME"));
    // A lowercase four-letter prefix, so the case-insensitive matching of both searches is
    // exercised.
    const QString prefix = kLetzterName.left(4).toLower();
    expect(firstWithPrefix(namen, prefix) == kKunden - 1, "the prefix must match only the last row");
    const qint64 lookupReference = BestOf(kRounds, [&] { firstWithPrefix(namen, prefix); });
    const auto lookUp = [&] {
        const TKundenSuchErgebnis found = TKundenSucher(kunden).Suchen({prefix, QString(), QString()});
        expect(found == TKundenSuchErgebnis::Voll && kunden.RecNo() == kKunden - 1,
               "the look-up must end on the last row");
    };
    // First() before each round starts the search from the top, like the reference loop.
    const qint64 lookupList = BestOf(kRounds, lookUp, [&] { kunden.First(); });

    const bool sortWithKeysOk = ReportRatio(out, "Umsortieren nach ORT (Referenz mit Schluesselbildung)",
                                            sortReference, sortList, kMaxSortRatio);
    // The sort counts as passing only if both reference ratios are within the target.
    const bool sortOk = ReportRatio(out, "Umsortieren nach ORT (Referenz nur Sortieren)        ",
                                    sortOnlyReference, sortList, kMaxSortRatio) &&
                        sortWithKeysOk;
    const bool lookupOk = ReportRatio(out, "Namenssuche, nur die letzte Zeile passt                ",
                                      lookupReference, lookupList, kMaxLookupRatio);
    out << (sortOk && lookupOk ? "Ziele erreicht\n" : "Ziele verfehlt\n");
    // Returns 0 either way; the printed line tells whether the targets were met.
    return 0;
}
