/*
 * Keeps a data set's rows column by column, each column an object of its own stored type that
 * TColumnStore picks from the field types and then reaches by index for every read, write and
 * comparison. A column holds no values until its first non-NULL value arrives; until then Append
 * only counts rows and every row reads as NULL. Reset must run before rows are appended, and a row
 * must be appended before its values are set. SortRows turns each text sort column into integer
 * ranks once, then sorts by those ranks and by direct comparison for other types.
 */
#include "ColumnStore.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <numeric>
#include <type_traits>

// One column: its values and NULL marks stay empty until the first value that is not NULL.
class TColumnStore::TColumn {
public:
    virtual ~TColumn() = default;
    // Appends one NULL row; the other methods take only row indices that Append has already made.
    virtual void Append() = 0;
    virtual QVariant Value(int row) const = 0;
    virtual void SetValue(int row, const QVariant &value) = 0;
    virtual int Compare(int rowA, int rowB, const QCollator &collator) const = 0;
    // The stored text of a row, nullptr for NULL and in columns of other types.
    virtual const QString *Text(int row) const = 0;
    // For text columns each row's rank in collation order (see textRanks); empty for other types,
    // whose values compare quickly as they are.
    virtual std::vector<int> Ranks(const QCollator &collator) const = 0;
};

namespace {

// Only declared: each stored type brings a specialisation that converts between QVariant and its
// stored form, so a column of any other type does not compile.
template <typename T> struct TColumnTraits;

template <> struct TColumnTraits<qint32> {
    static qint32 From(const QVariant &value) { return value.toInt(); }
    static QVariant To(qint32 value) { return value; }
};

template <> struct TColumnTraits<float> {
    // Narrowing here and widening in To: widening a float to double is exact, so the value read
    // back is the float that was stored.
    static float From(const QVariant &value) { return float(value.toDouble()); }
    static QVariant To(float value) { return double(value); }
};

template <> struct TColumnTraits<double> {
    static double From(const QVariant &value) { return value.toDouble(); }
    static QVariant To(double value) { return value; }
};

// Dates as day numbers, eight bytes instead of a variant's thirty-two.
struct TDay {
    qint64 julian = 0;
    bool operator<(const TDay &other) const { return julian < other.julian; }
};

template <> struct TColumnTraits<TDay> {
    static TDay From(const QVariant &value) { return {value.toDate().toJulianDay()}; }
    static QVariant To(TDay value) { return QDate::fromJulianDay(value.julian); }
};

template <> struct TColumnTraits<QString> {
    static QString From(const QVariant &value) { return value.toString(); }
    static QVariant To(const QString &value) { return value; }
};

// Needs only operator<, which is why TDay defines nothing else; the result is -1, 0 or 1 and the
// collator is ignored.
template <typename T> int compareValues(const T &a, const T &b, const QCollator &)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// As a non-template exact match this overload wins over the template for QString, so texts are
// ordered by the collator.
int compareValues(const QString &a, const QString &b, const QCollator &collator)
{
    return collator.compare(a, b);
}

// A text as a hash key, without a copy; hashed with FNV-1a, which for the short texts of a customer
// table is several times quicker than the general string hash.
struct TTextKey {
    QStringView Text;
    bool operator==(const TTextKey &other) const { return Text == other.Text; }
};

// Mixes QHash's seed into the starting value, so the seed changes every hash.
size_t qHash(const TTextKey &key, size_t seed)
{
    size_t hash = 14695981039346656037ULL ^ seed;
    for (QChar c : key.Text)
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
    return hash;
}

// Each row's place among the column's distinct texts in collation order, -1 for NULL, so that NULL
// goes first and texts the collator holds equal share a rank. A sort then compares two numbers
// instead of two texts, and each distinct text is given its collation key only once.
std::vector<int> textRanks(const std::vector<QString> &values, const std::vector<bool> &nulls, size_t count,
                           const QCollator &collator)
{
    // Rows stay -1 unless a text is found; a column that never held a value has empty vectors, so
    // all count rows stay -1.
    std::vector<int> ranks(count, -1);
    // idOf gives each distinct text, compared code unit by code unit, an id in order of first
    // appearance; keys[id] holds its collation key.
    QHash<TTextKey, int> idOf;
    std::vector<QCollatorSortKey> keys;
    for (size_t row = 0; row < values.size(); ++row) {
        if (nulls[row])
            continue;
        auto id = idOf.constFind({values[row]});
        if (id == idOf.cend()) {
            id = idOf.insert({values[row]}, int(keys.size()));
            keys.push_back(collator.sortKey(values[row]));
        }
        ranks[row] = *id;
    }
    // The ids ordered by their collation keys.
    std::vector<int> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(),
              [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    std::vector<int> rankOf(keys.size());
    int rank = 0;
    // The rank grows only where neighbouring keys differ: with "b", "a", "B" (ids 0, 1, 2) and a
    // collator that holds "b" and "B" equal, the order a, b, B gives a = 0 and b = B = 1.
    for (size_t place = 0; place < byKey.size(); ++place) {
        if (place > 0 && keys[size_t(byKey[place - 1])].compare(keys[size_t(byKey[place])]) != 0)
            ++rank;
        rankOf[size_t(byKey[place])] = rank;
    }
    // Turns each row's id into that id's rank; NULL rows keep -1.
    for (int &row : ranks) {
        if (row >= 0)
            row = rankOf[size_t(row)];
    }
    return ranks;
}

template <typename T> class TTypedColumn : public TColumnStore::TColumn {
public:
    void Append() override
    {
        // While no value is stored only the count grows; afterwards both vectors get a NULL slot
        // so that they stay m_count long.
        ++m_count;
        if (!m_values.empty()) {
            m_values.emplace_back();
            m_nulls.push_back(true);
        }
    }

    QVariant Value(int row) const override
    {
        return IsNull(row) ? QVariant() : TColumnTraits<T>::To(m_values[row]);
    }

    void SetValue(int row, const QVariant &value) override
    {
        // A NULL for a column that holds nothing yet needs no storage.
        if (value.isNull()) {
            if (!m_values.empty()) {
                m_values[row] = T();
                m_nulls[row] = true;
            }
            return;
        }
        // The first non-NULL value allocates every row so far as NULL before this row is set.
        if (m_values.empty()) {
            m_values.resize(m_count);
            m_nulls.assign(m_count, true);
        }
        m_values[row] = TColumnTraits<T>::From(value);
        m_nulls[row] = false;
    }

    int Compare(int rowA, int rowB, const QCollator &collator) const override
    {
        const bool nullA = IsNull(rowA);
        const bool nullB = IsNull(rowB);
        // NULL goes first: A NULL and B not gives 0 − 1 = −1, the reverse +1, both NULL 0.
        if (nullA || nullB)
            return int(nullB) - int(nullA);
        return compareValues(m_values[rowA], m_values[rowB], collator);
    }

    const QString *Text(int row) const override
    {
        // The discarded branch is never compiled for other types, where taking a value's address
        // would not give a QString pointer.
        if constexpr (std::is_same_v<T, QString>)
            return IsNull(row) ? nullptr : &m_values[row];
        return nullptr;
    }

    std::vector<int> Ranks(const QCollator &collator) const override
    {
        if constexpr (std::is_same_v<T, QString>)
            return textRanks(m_values, m_nulls, m_count, collator);
        return {};
    }

private:
    // An empty value vector means every row is NULL, so m_nulls is read only once allocated.
    bool IsNull(int row) const { return m_values.empty() || m_nulls[row]; }

    std::vector<T> m_values;
    std::vector<bool> m_nulls;
    size_t m_count = 0;
};

std::unique_ptr<TColumnStore::TColumn> makeColumn(TFieldType type)
{
    // Integer and SmallInt share qint32; String and any value not listed fall through to a text
    // column.
    switch (type) {
    case TFieldType::Integer:
    case TFieldType::SmallInt:
        return std::make_unique<TTypedColumn<qint32>>();
    case TFieldType::Float:
        return std::make_unique<TTypedColumn<float>>();
    case TFieldType::Double:
        return std::make_unique<TTypedColumn<double>>();
    case TFieldType::Date:
        return std::make_unique<TTypedColumn<TDay>>();
    case TFieldType::String:
        break;
    }
    return std::make_unique<TTypedColumn<QString>>();
}

} // namespace

TColumnStore::TColumnStore() = default;
TColumnStore::~TColumnStore() = default;

void TColumnStore::Reset(const std::vector<TFieldType> &types)
{
    // New column objects replace the old ones, dropping all values.
    m_columns.clear();
    for (TFieldType type : types)
        m_columns.push_back(makeColumn(type));
    m_rowCount = 0;
}

int TColumnStore::AppendRow()
{
    for (auto &column : m_columns)
        column->Append();
    // Returns the index before the increment, so the first row is 0.
    return m_rowCount++;
}

QVariant TColumnStore::Value(int row, int column) const
{
    return m_columns[column]->Value(row);
}

void TColumnStore::SetValue(int row, int column, const QVariant &value)
{
    m_columns[column]->SetValue(row, value);
}

QVariantList TColumnStore::Row(int row) const
{
    QVariantList values;
    values.reserve(qsizetype(m_columns.size()));
    for (const auto &column : m_columns)
        values.append(column->Value(row));
    return values;
}

void TColumnStore::SetRow(int row, const QVariantList &values)
{
    // values must hold at least one entry per column.
    for (size_t column = 0; column < m_columns.size(); ++column)
        m_columns[column]->SetValue(row, values[qsizetype(column)]);
}

int TColumnStore::Compare(int column, int rowA, int rowB, const QCollator &collator) const
{
    return m_columns[column]->Compare(rowA, rowB, collator);
}

bool TColumnStore::Less(int rowA, int rowB, const std::vector<TSortColumn> &order,
                        const QCollator &collator) const
{
    // The first column that differs decides and Descending flips it; rows equal in every column
    // return false, as a strict ordering needs.
    for (const TSortColumn &sort : order) {
        const int result = Compare(sort.Column, rowA, rowB, collator);
        if (result != 0)
            return sort.Descending ? result > 0 : result < 0;
    }
    return false;
}

const QString *TColumnStore::Text(int row, int column) const
{
    return m_columns[column]->Text(row);
}

void TColumnStore::SortRows(std::vector<int> &rows, const std::vector<TSortColumn> &order,
                            const QCollator &collator) const
{
    // Ranks are built once before sorting, so the comparator never collates texts; non-text
    // columns get an empty vector.
    std::vector<std::vector<int>> ranks;
    for (const TSortColumn &sort : order)
        ranks.push_back(m_columns[sort.Column]->Ranks(collator));
    // stable_sort keeps rows that compare equal in their incoming order; rows index the rank
    // vectors, so they must be store rows.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        for (size_t key = 0; key < order.size(); ++key) {
            const std::vector<int> &rank = ranks[key];
            // Two bool differences give -1, 0 or 1: ranks 3 and 1 give 1 − 0 = 1. NULL's -1 is the
            // lowest rank, so NULL goes first as in Compare.
            const int result =
                rank.empty() ? Compare(order[key].Column, a, b, collator)
                             : (rank[size_t(a)] > rank[size_t(b)]) - (rank[size_t(a)] < rank[size_t(b)]);
            if (result != 0)
                return order[key].Descending ? result > 0 : result < 0;
        }
        return false;
    });
}

void TColumnStore::Swap(TColumnStore &other) noexcept
{
    // Exchanges the column objects and the count without copying any values.
    m_columns.swap(other.m_columns);
    std::swap(m_rowCount, other.m_rowCount);
}
