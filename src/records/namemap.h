#pragma once

#include <QVector>
#include <QtAlgorithms>

// The cell of name in a table of names whose size is a power of two, or the
// empty cell (0) where it would go: linear probing from the top bits of the
// name times 2^64/φ, so that names alike in their low bits still spread.
inline int name_cell_start(const QVector<quint64> &table, quint64 name)
{
    const int bits = int(qCountTrailingZeroBits(quint32(table.size())));
    return int((name * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

inline int name_cell(const QVector<quint64> &table, quint64 name)
{
    const int mask = table.size() - 1;
    int at = name_cell_start(table, name);
    while (table.at(at) != name && table.at(at) != 0)
        at = (at + 1) & mask;
    return at;
}

// A map from 64-bit names, never 0, to values, in one flat table: a million
// boxes without a million allocations.
template<typename T> class NameMap
{
public:
    // The value kept for name, or none.
    const T *find(quint64 name) const
    {
        if (names.isEmpty())
            return nullptr;
        const int at = name_cell(names, name);
        return names.at(at) == name ? &values.at(at) : nullptr;
    }

    // Starts fetching the cell of name, for a find() or insert() soon after.
    void prefetch(quint64 name) const
    {
        if (!names.isEmpty())
            __builtin_prefetch(names.constData() + name_cell_start(names, name));
    }

    // Room for this many names without growing.
    void reserve(int count)
    {
        int size = names.isEmpty() ? 1024 : names.size();
        while (count * 2 > size)
            size *= 2;
        if (size > names.size())
            grow(size);
    }

    // Keeps value for name, in place of any value it had.
    void insert(quint64 name, const T &value)
    {
        if ((used + 1) * 2 > names.size())
            grow(names.isEmpty() ? 1024 : names.size() * 2);
        const int at = name_cell(names, name);
        used += names.at(at) == 0;
        names[at] = name;
        values[at] = value;
    }

private:
    void grow(int size)
    {
        QVector<quint64> larger_names(size, 0);
        QVector<T> larger_values(size);
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i) == 0)
                continue;
            const int at = name_cell(larger_names, names.at(i));
            larger_names[at] = names.at(i);
            larger_values[at] = values.at(i);
        }
        names.swap(larger_names);
        values.swap(larger_values);
    }

    QVector<quint64> names;
    QVector<T> values;
    int used = 0;
};
