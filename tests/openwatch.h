#pragma once

#include <QString>
#include <QStringList>

// Whether anything opened the given files while it watched: inotify's
// IN_OPEN on the nodes they lead to (a link is followed), so a device that
// is only looked at (stat, /proc, /sys) stays unopened.
class OpenWatch
{
public:
    explicit OpenWatch(const QStringList &paths);
    ~OpenWatch();
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool valid() const { return watching; }
    // The paths opened since it began.
    QStringList which() const;
    bool none() const { return which().isEmpty(); }

private:
    int descriptor = -1;
    bool watching = false;
    QStringList watched; // by watch descriptor - 1
    mutable QStringList opened; // read from the descriptor so far
};
