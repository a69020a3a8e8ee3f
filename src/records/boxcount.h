#pragma once

#include "namemap.h"
#include "record.h"

#include <QStringView>
#include <QVector>

#include <initializer_list>

// A line's boxes told apart in its records, the attempts each had and how
// each box stands now. A box is known by its USB serial number. One without
// is the box tried before in the same slot when it comes again soon after
// that one was not upgraded, or when the station that recorded it found it
// in that slot at its start; never when that one was to be set aside (the
// operator took it away), nor when the two said they are different models.
class BoxCount
{
public:
    // How soon a box without a serial, not upgraded, is tried again in its
    // slot: the station asks for a failed box to be plugged in there again.
    static constexpr qint64 kSameBoxMs = qint64(5) * 60 * 1000;

    struct Attempt
    {
        quint64 serial = 0; // name_of() the USB serial; 0: none
        quint64 place = 0; // name_of() the host and the slot
        qint64 time_ms = 0; // when it began
        Outcome outcome = Outcome::Upgraded;
        bool same_box = false; // the record says so
        bool set_aside = false; // its tile said to set it aside: not for this image, or held
        quint64 model = 0; // name_of() what the box said it is; 0: it did not say
    };

    struct Figures
    {
        int boxes = 0;
        int upgraded_first_time = 0; // upgraded at their first attempt
        int upgraded_after_repair = 0; // upgraded at a later one
        int failed = 0; // their last attempt failed
        int no_answer = 0; // their last attempt got no answer
        int stopped = 0; // their last attempt was stopped
        int attempts = 0;
        // boxes that answered at least once: what the first-pass yield is of
        int answered = 0;

        int upgraded() const { return upgraded_first_time + upgraded_after_repair; }
        // upgraded at the first attempt, of the boxes that answered; -1 with none
        double first_pass_yield() const;
    };

    // Each place's attempts in the order they began. Returns the box's
    // number: 0 for the first box, counting up.
    int add(const Attempt &attempt);
    // Starts fetching what add() will look up for a box with this serial:
    // called a few attempts ahead, a million boxes cost no miss each.
    void prefetch(quint64 serial) const
    {
        if (serial != 0)
            by_serial.prefetch(serial);
    }
    // Room for this many attempts' boxes, each with a serial, at once.
    void reserve(int attempts);
    const Figures &figures() const { return totals; }

    // A text's name in 8 bytes, never 0; several parts, each ended apart,
    // and a number may make one name.
    static quint64 name_of(std::initializer_list<QStringView> parts, qint64 number = 0);

private:
    struct Box
    {
        Outcome first;
        Outcome last;
        bool answered;
    };
    struct LastAt
    {
        int box = -1;
        qint64 time_ms = 0;
        Outcome outcome = Outcome::Upgraded;
        bool has_serial = false;
        bool set_aside = false;
        quint64 model = 0;
    };
    void tally(const Box &box, int sign);

    QVector<Box> boxes;
    NameMap<int> by_serial;
    NameMap<LastAt> by_place;
    Figures totals;
};
