/*
 * Sorts attempts into boxes and keeps running totals of how the boxes stand. add() finds an
 * attempt's box by its serial or, without one, by what was last at its place; failing both, it
 * starts a new box. An existing box is taken out of the totals with tally(), changed, and put
 * back, so figures() is current after each add(). The place lookup sees just the attempt added
 * before at that place, so attempts must come in the order they began.
 */
#include "boxcount.h"

double BoxCount::Figures::first_pass_yield() const
{
    return answered == 0 ? -1.0 : double(upgraded_first_time) / double(answered);
}

quint64 BoxCount::name_of(std::initializer_list<QStringView> parts, qint64 number)
{
    // FNV-1a over the parts' UTF-16, each ended by a zero, and the number
    quint64 hash = 14695981039346656037ULL;
    // Low byte first, by shifts, so a name is the same on machines of either byte order.
    const auto mix = [&](quint16 unit) {
        hash = (hash ^ (unit & 0xff)) * 1099511628211ULL;
        hash = (hash ^ (unit >> 8)) * 1099511628211ULL;
    };
    for (QStringView part : parts) {
        for (QChar c : part)
            mix(c.unicode());
        // The closing zero keeps parts apart: "ab", "c" and "a", "bc" get different input.
        mix(0);
    }
    for (int shift = 0; shift < 64; shift += 16)
        mix(quint16(quint64(number) >> shift));
    return hash == 0 ? 1 : hash; // 0 stands for none
}

void BoxCount::tally(const Box &box, int sign)
{
    switch (box.last) {
    case Outcome::Upgraded:
        (box.first == Outcome::Upgraded ? totals.upgraded_first_time : totals.upgraded_after_repair)
            += sign;
        break;
    case Outcome::Failed:
        totals.failed += sign;
        break;
    case Outcome::NoBox:
        totals.no_answer += sign;
        break;
    case Outcome::Stopped:
        totals.stopped += sign;
        break;
    }
    // Counted beside the last outcome: a box that failed and then gave no answer is in both
    // no_answer and answered.
    totals.answered += box.answered ? sign : 0;
}

void BoxCount::reserve(int attempts)
{
    boxes.reserve(attempts);
    by_serial.reserve(attempts);
}

int BoxCount::add(const Attempt &attempt)
{
    ++totals.attempts;
    const bool answered
        = attempt.outcome == Outcome::Upgraded || attempt.outcome == Outcome::Failed;
    int number = -1;
    if (attempt.serial != 0) {
        const int *known = by_serial.find(attempt.serial);
        number = known ? *known : -1;
    } else {
        const LastAt *before = by_place.find(attempt.place);
        const bool other_model
            = before && attempt.model != 0 && before->model != 0 && attempt.model != before->model;
        if (before && !before->has_serial && !other_model
            && (attempt.same_box
                || (before->outcome != Outcome::Upgraded && !before->set_aside
                    && attempt.time_ms - before->time_ms <= kSameBoxMs)))
            number = before->box;
    }
    // A box without a serial that fails and is upgraded in its slot 4 minutes later keeps its
    // number: failed goes from 1 back to 0 and upgraded_after_repair to 1. After 6 minutes,
    // without same_box, it would be a second box.
    if (number < 0) {
        number = boxes.size();
        boxes.append({attempt.outcome, attempt.outcome, answered});
        ++totals.boxes;
    } else {
        Box &box = boxes[number];
        tally(box, -1);
        box.last = attempt.outcome;
        box.answered = box.answered || answered;
    }
    tally(boxes.at(number), 1);
    if (attempt.serial != 0)
        by_serial.insert(attempt.serial, number);
    // Replaced by boxes with a serial too, so an attempt without one that follows them is not
    // taken for the box before.
    by_place.insert(attempt.place,
        {number, attempt.time_ms, attempt.outcome, attempt.serial != 0, attempt.set_aside,
            attempt.model});
    return number;
}
