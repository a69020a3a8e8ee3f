#pragma once

#include "namemap.h"

#include <QVector>

// A set of 64-bit names, never 0, in one flat table: a million of them
// without a million allocations.
class HashSet64
{
public:
    // True when name was not in the set yet.
    bool insert(quint64 name)
    {
        if ((used + 1) * 2 > cells.size())
            grow();
        return place(cells, name);
    }
    // Starts fetching the cell name would go to, so that a later insert()
    // finds it in the cache: a set of millions is one miss per name.
    void prefetch(quint64 name) const
    {
        if (!cells.isEmpty())
            __builtin_prefetch(cells.constData() + name_cell_start(cells, name));
    }
    void clear()
    {
        cells.clear();
        cells.squeeze();
        used = 0;
    }

private:
    bool place(QVector<quint64> &table, quint64 name)
    {
        const int at = name_cell(table, name);
        if (table.at(at) == name)
            return false;
        table[at] = name;
        ++used;
        return true;
    }
    void grow()
    {
        QVector<quint64> larger(cells.isEmpty() ? 1024 : cells.size() * 2, 0);
        used = 0;
        for (quint64 name : qAsConst(cells))
            if (name != 0)
                place(larger, name);
        cells.swap(larger);
    }

    QVector<quint64> cells;
    int used = 0;
};
