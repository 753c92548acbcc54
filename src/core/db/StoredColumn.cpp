/*
 * Holds one column's rows in a store chosen by its kind and builds a QVariant or display text only
 * when a row is read. Appending or setting a value the kind cannot hold exactly calls
 * becomeVariant, which copies every row out as a QVariant and switches the column to Variant; no
 * method switches it back. Texts are kept as indexes into m_texts, and textId reuses an index only
 * while interning lasts. m_size counts rows for every kind, Absent included, though Absent stores
 * nothing and reads each row as NULL.
 */
#include "core/db/StoredColumn.h"

#include "core/db/IntegerValue.h"
#include "core/db/WallClock.h"

// NULL fits any kind. For Integer, NullInt itself is refused because it is the NULL marker:
// -2147483648 would read back as NULL, and 3000000000 is beyond 32 bits, so either turns the
// column to Variant.
bool StoredColumn::fits(const QVariant &value) const
{
    if (value.isNull())
        return true;
    switch (m_kind) {
    case Kind::Integer: {
        qlonglong n = 0;
        return IntegerValue::read(value, n) && n > NullInt && n <= std::numeric_limits<qint32>::max();
    }
    case Kind::DateTime:
        return true; // what is not a date-time reads as NULL, as a date-time column has always read it
    case Kind::Text:
        return value.typeId() == QMetaType::QString;
    default:
        return true;
    }
}

void StoredColumn::append(const QVariant &value)
{
    // The conversion runs before m_size grows, so becomeVariant copies only the rows already held;
    // the refused value is then pushed as it came.
    if (!appendInKind(value)) {
        becomeVariant();
        m_variants.push_back(value);
    }
    ++m_size;
}

bool StoredColumn::appendInKind(const QVariant &value)
{
    switch (m_kind) {
    case Kind::Integer: {
        // Starting at NullInt stores a NULL value as the marker without a separate branch.
        qlonglong n = NullInt;
        if (!value.isNull() &&
            !(IntegerValue::read(value, n) && n > NullInt && n <= std::numeric_limits<qint32>::max()))
            return false;
        m_ints.push_back(qint32(n));
        return true;
    }
    case Kind::Text:
        if (value.isNull()) {
            // Text indexes are 0 or more, so any negative index means NULL.
            m_ints.push_back(-1);
            return true;
        }
        if (value.typeId() != QMetaType::QString)
            return false;
        m_ints.push_back(textId(*static_cast<const QString *>(value.constData())));
        return true;
    case Kind::DateTime:
        // A date-time column never refuses: a value WallClock cannot read is stored as
        // WallClock::Null and reads back as NULL.
        m_stamps.push_back(WallClock::fromDatabase(value));
        return true;
    case Kind::Variant:
        m_variants.push_back(value);
        return true;
    // Nothing is stored, yet append still counts the row in m_size.
    case Kind::Absent:
        return true;
    }
    return false;
}

void StoredColumn::set(int row, const QVariant &value)
{
    if (row < 0 || row >= m_size)
        return;
    // store does not check the type, so fits must run first; after it, an Integer value is known
    // to read as an integer in range, which is why store ignores what IntegerValue::read returns.
    if (!fits(value))
        becomeVariant();
    store(row, value);
}

void StoredColumn::store(int row, const QVariant &value)
{
    switch (m_kind) {
    case Kind::Integer: {
        qlonglong n = NullInt;
        if (!value.isNull())
            IntegerValue::read(value, n);
        m_ints[row] = qint32(n);
        break;
    }
    case Kind::Text:
        // A new text goes through textId, so the text the row held before stays in m_texts,
        // unreferenced.
        m_ints[row] = value.isNull() ? -1 : textId(value.toString());
        break;
    case Kind::DateTime:
        m_stamps[row] = WallClock::fromDatabase(value);
        break;
    case Kind::Variant:
        m_variants[row] = value;
        break;
    case Kind::Absent:
        break;
    }
}

qint32 StoredColumn::textId(const QString &text)
{
    // Counts repeats too, so after 1024 calls with 1024 list entries every text given was
    // distinct.
    ++m_textsGiven;
    if (m_interning) {
        const auto found = m_textIds.constFind(TextKey{text});
        if (found != m_textIds.cend())
            return *found;
    }
    // Ids are the list position, so they run 0, 1, 2 and so on without gaps.
    const qint32 id = qint32(m_texts.size());
    m_texts.append(text);
    if (m_interning) {
        m_textIds.insert(TextKey{text}, id);
        // Texts that hardly repeat (remarks) would only double in the index; texts that have not
        // repeated once in the first rows (names in a list of users or points) are taken as
        // distinct, without the cost of indexing them all.
        if ((m_texts.size() > InternLimit && m_texts.size() * 2 > m_size) ||
            (m_texts.size() == DistinctProbe && m_textsGiven == DistinctProbe)) {
            // m_size here is the count before the current append. With 5000 distinct texts among
            // 9000 rows, 5000 > 4096 and 10000 > 9000, so interning stops. From then on each text
            // gets a new index even when it repeats, and clearing the hash frees its memory.
            m_interning = false;
            m_textIds = {};
        }
    }
    return id;
}

void StoredColumn::becomeVariant()
{
    // Every row is read through value() before any store is cleared; clearing first would lose
    // them. NULL rows become typed null QVariants.
    std::vector<QVariant> values;
    values.reserve(size_t(m_size));
    for (int row = 0; row < m_size; ++row)
        values.push_back(value(row));
    m_ints = {};
    m_stamps = {};
    m_texts = {};
    m_textIds = {};
    m_variants = std::move(values);
    m_kind = Kind::Variant;
}

void StoredColumn::remove(int row)
{
    if (row < 0 || row >= m_size)
        return;
    // Absent has no store to erase from; only m_size shrinks. A removed Text row's string stays in
    // m_texts.
    if (m_kind == Kind::Integer || m_kind == Kind::Text)
        m_ints.erase(m_ints.begin() + row);
    else if (m_kind == Kind::DateTime)
        m_stamps.erase(m_stamps.begin() + row);
    else if (m_kind == Kind::Variant)
        m_variants.erase(m_variants.begin() + row);
    --m_size;
}

void StoredColumn::squeeze()
{
    // Called once reading ends, since each later append could grow the vectors again.
    m_ints.shrink_to_fit();
    m_stamps.shrink_to_fit();
    m_texts.squeeze();
    m_variants.shrink_to_fit();
}

bool StoredColumn::isNull(int row) const
{
    switch (m_kind) {
    case Kind::Integer:
        return m_ints[row] == NullInt;
    case Kind::Text:
        return m_ints[row] < 0;
    case Kind::DateTime:
        return m_stamps[row] == WallClock::Null;
    case Kind::Variant:
        return m_variants[row].isNull();
    case Kind::Absent:
        return true;
    }
    return true;
}

QVariant StoredColumn::value(int row) const
{
    if (row < 0 || row >= m_size)
        return {};
    switch (m_kind) {
    case Kind::Integer:
        // A NULL keeps the column's type (an int, QString or QDateTime null QVariant), so callers
        // can still tell the kind; Absent gives an invalid QVariant.
        return m_ints[row] == NullInt ? QVariant(QMetaType::fromType<int>()) : QVariant(int(m_ints[row]));
    case Kind::Text:
        return m_ints[row] < 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(m_texts[m_ints[row]]);
    case Kind::DateTime:
        return m_stamps[row] == WallClock::Null ? QVariant(QMetaType::fromType<QDateTime>())
                                                : QVariant(WallClock::toDateTime(m_stamps[row]));
    case Kind::Variant:
        return m_variants[row];
    case Kind::Absent:
        return {};
    }
    return {};
}

QString StoredColumn::text(int row, const QString &dateFormat) const
{
    if (row < 0 || row >= m_size || isNull(row))
        return {};
    switch (m_kind) {
    case Kind::Integer:
        return QString::number(m_ints[row]);
    case Kind::Text:
        return m_texts[m_ints[row]];
    case Kind::DateTime:
        // With an empty format the ISO form with milliseconds is used; otherwise WallClock::format
        // writes the stored fields without a time-zone look-up.
        return dateFormat.isEmpty() ? WallClock::toDateTime(m_stamps[row]).toString(Qt::ISODateWithMs)
                                    : WallClock::format(m_stamps[row], dateFormat);
    case Kind::Variant:
        // Only QDateTime variants take dateFormat; any other type uses QVariant::toString.
        if (!dateFormat.isEmpty() && m_variants[row].typeId() == QMetaType::QDateTime)
            return m_variants[row].toDateTime().toString(dateFormat);
        return m_variants[row].toString();
    case Kind::Absent:
        return {};
    }
    return {};
}

int StoredColumn::find(const QVariant &value) const
{
    qlonglong n = 0;
    // Compares as 64-bit, so a wanted value beyond 32 bits matches no row. The NullInt test stops
    // a wanted -2147483648 from matching NULL rows.
    if (m_kind == Kind::Integer && IntegerValue::read(value, n)) {
        for (int row = 0; row < m_size; ++row)
            if (m_ints[row] != NullInt && m_ints[row] == n)
                return row;
        return -1;
    }
    // A null or non-string value skips the fast path and falls to the QVariant comparison below.
    if (m_kind == Kind::Text && value.typeId() == QMetaType::QString && !value.isNull()) {
        const QString wanted = value.toString();
        for (int row = 0; row < m_size; ++row)
            if (m_ints[row] >= 0 && m_texts[m_ints[row]] == wanted)
                return row;
        return -1;
    }
    // The general path builds a QVariant for each row and compares it with QVariant's ==.
    for (int row = 0; row < m_size; ++row)
        if (this->value(row) == value)
            return row;
    return -1;
}
