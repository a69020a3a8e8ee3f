/*
 * Counts the records of a line of stations and turns them into ranked and sorted lists. add()
 * drops records outside the period and repeats, then updates the tallies and appends one small
 * Sighting, which refers to its station, slot and image by number. finish() runs once after the
 * last add(): it ranks the faults, sorts the sightings by time and derives image changes, box
 * figures and repeat boxes from them. Those steps depend on that sort and on each other's order,
 * and the sightings are released at the end. The accessors then build their lists from what is
 * left.
 */
#include "linereport.h"

#include "faulttext.h"
#include "reporttables.h"

#include <algorithm>
#include <tuple>

namespace {
// A hash's entries as a list, in the order of their keys
template<typename Key> QList<QPair<Key, Tally>> sorted_by_key(const QHash<Key, Tally> &hash)
{
    // A hash gives its entries in no fixed order, so they are sorted here. Its keys are unique, so
    // no two entries tie.
    QList<QPair<Key, Tally>> list;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        list.append({it.key(), it.value()});
    std::sort(
        list.begin(), list.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return list;
}

constexpr qint64 kHourMs = 3600LL * 1000;
// how many boxes ahead of the one counted their serials' cells are fetched
constexpr int kLookAhead = 8;

// Slot names in the order a person counts them: "1-1.2" before "1-1.10".
bool natural_less(const QString &a, const QString &b)
{
    // Each name has its own index, since runs of digits of different lengths can match: after "07"
    // and "7", i has moved by two and j by one.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int end_a = i;
            int end_b = j;
            while (end_a < a.size() && a.at(end_a).isDigit())
                ++end_a;
            while (end_b < b.size() && b.at(end_b).isDigit())
                ++end_b;
            // the numbers without their leading zeros: the longer is larger
            QStringView number_a = QStringView(a).mid(i, end_a - i);
            // At least one digit is left, so "0" and "00" both compare as "0" rather than as an
            // empty number.
            QStringView number_b = QStringView(b).mid(j, end_b - j);
            while (number_a.size() > 1 && number_a.front() == QLatin1Char('0'))
                number_a = number_a.mid(1);
            while (number_b.size() > 1 && number_b.front() == QLatin1Char('0'))
                number_b = number_b.mid(1);
            // In "1-1.2" and "1-1.10" the first two numbers match, then "2" has one digit and "10"
            // two, so slot 2 comes first. Comparing lengths, with no conversion to an integer,
            // means a long run of digits cannot overflow.
            if (number_a.size() != number_b.size())
                return number_a.size() < number_b.size();
            // With the lengths equal, comparing the digits from the left gives the order of the
            // numbers.
            const int order = number_a.compare(number_b);
            if (order != 0)
                return order < 0;
            i = end_a;
            j = end_b;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    // One name has run out: the one with nothing left comes first, so "1-1" is before "1-1.2".
    // Names that differ just in leading zeros, such as "1" and "01", leave nothing on either side,
    // and neither is less.
    return a.size() - i < b.size() - j;
}

qint64 floor_div(qint64 a, qint64 b)
{
    // C++ division rounds towards zero, which would put the hours on both sides of the epoch into
    // hour 0. With b positive, a time of -1 ms gives quotient 0 and remainder -1, hence hour -1.
    return a / b - (a % b < 0 ? 1 : 0);
}
} // namespace

void Tally::add(Outcome result, qint64 time_ms)
{
    switch (result) {
    case Outcome::Upgraded:
        ++upgraded;
        break;
    case Outcome::Failed:
        ++failed;
        break;
    case Outcome::NoBox:
        ++no_box;
        break;
    case Outcome::Stopped:
        ++stopped;
        break;
    }
    // Records are added in the order they are read, which need not be the order they began in, so
    // the later time is kept. kNoTime is the smallest qint64, so any first time replaces it.
    last_ms = std::max(last_ms, time_ms);
}

double Tally::yield() const
{
    // Attempts without a box and stopped ones say nothing about the yield: 3 upgraded, 1 failed
    // and 5 without a box give 0.75. The -1 tells "nothing tried" from a yield of 0, where all
    // that were tried failed.
    const quint64 tried = upgraded + failed;
    return tried == 0 ? -1.0 : double(upgraded) / double(tried);
}

LineReport::LineReport(qint64 since_ms, qint64 until_ms)
    : since(since_ms)
    , until(until_ms)
{
}

QString LineReport::place_text(const Place &place)
{
    return place.label.isEmpty() ? place.slot
                                 : QStringLiteral("%1 (%2)").arg(place.slot, place.label);
}

qint32 LineReport::slot_index(Station &station, const BoxRecord &record)
{
    // The index returned is the slot's position in both places and by_slot, and Sighting::slot
    // keeps it. Entries are therefore added to both together and neither list is reordered.
    const auto found = station.slots_numbers.constFind(record.slot);
    if (found != station.slots_numbers.constEnd()) {
        // The label read last wins, but a record without a label leaves the known one in place.
        if (!record.slot_label.isEmpty() && places.at(*found).label != record.slot_label)
            places[*found].label = record.slot_label;
        return *found;
    }
    const qint32 index = qint32(places.size());
    places.append({record.host, record.slot, record.slot_label});
    by_slot.append(Tally());
    station.slots_numbers.insert(record.slot, index);
    return index;
}

qint32 LineReport::image_index(const BoxRecord &record)
{
    // The hash identifies an image where there is one, so the same image under two file names is
    // one entry, with the name and identity of the record that came first. Without a hash the name
    // has to do.
    const QString &key = record.image_sha256.isEmpty() ? record.image : record.image_sha256;
    if (key.isEmpty())
        return -1; // a box of a model no image was for
    const auto found = image_numbers.constFind(key);
    if (found != image_numbers.constEnd())
        return *found;
    const qint32 index = qint32(image_list.size());
    Image image;
    image.sha256 = record.image_sha256;
    image.name = record.image;
    image.identity = record.identity;
    image.first_ms = record.time_ms;
    image.last_ms = record.time_ms;
    image_list.append(image);
    image_numbers.insert(key, index);
    return index;
}

void LineReport::add(const BoxRecord *records, int count)
{
    // the names of a few records first, and their cells fetched, so that
    // the sets' misses overlap rather than come one after another
    constexpr int kAtOnce = 16;
    // Works in two passes over each batch: 40 records go as 16, 16 and 8. The second pass counts
    // them in the order given, which the read numbers and the latest slot labels depend on.
    for (int start = 0; start < count; start += kAtOnce) {
        const int now = std::min(kAtOnce, count - start);
        quint64 names[kAtOnce];
        quint64 boxes[kAtOnce];
        for (int i = 0; i < now; ++i) {
            const BoxRecord &record = records[start + i];
            // a record outside the period is only counted as such: no name
            names[i] = 0;
            boxes[i] = 0;
            // The same test stands in the private add(), which returns before it looks at the
            // name, so the 0 left here does not reach seen_records.
            if (record.time_ms < since || record.time_ms >= until)
                continue;
            names[i] = BoxCount::name_of({record.host, record.device}, record.time_ms);
            // 0 stands for a record without a USB serial from here on, through Sighting::box to
            // the attempts given to BoxCount.
            boxes[i] = record.usb_serial.isEmpty() ? 0 : BoxCount::name_of({record.usb_serial});
            seen_records.prefetch(names[i]);
            if (boxes[i] != 0)
                serials_seen.prefetch(boxes[i]);
        }
        for (int i = 0; i < now; ++i)
            add(records[start + i], names[i], boxes[i]);
    }
}

LineReport::Station *LineReport::station_of(const QString &host)
{
    auto station = by_station.find(host);
    if (station == by_station.end()) {
        station = by_station.insert(host, Station());
        // The size already includes the new station, so numbers run 0, 1, 2 without gaps.
        // find_image_changes() and count_boxes() use them as array indexes.
        station->number = qint32(by_station.size() - 1);
    }
    return &*station;
}

bool LineReport::count_fault(const BoxRecord &record, qint32 slot)
{
    // the words a tile says: a fault's may depend on its step
    const QString code_and_step = record.fault + QLatin1Char('\t') + record.step;
    // Remembers which key a code and step lead to, so the words are looked up once per pair. Steps
    // that don't change the words share the plain code as key and are counted as one fault; a step
    // with words of its own gets a separate entry.
    auto key = fault_keys.constFind(code_and_step);
    if (key == fault_keys.cend()) {
        const QString words = report_tables::fault_words(record.fault, record.step);
        const QString plain = report_tables::fault_words(record.fault, QString());
        key = fault_keys.insert(code_and_step,
            words == plain ? record.fault : record.fault + QLatin1Char('\t') + words);
    }
    FaultCounts &counts = fault_counts[*key];
    // The old count is 0 just for the first record under this key, which fills in what is kept for
    // the fault. set_aside then holds for later records under the key too.
    if (counts.count++ == 0) {
        const std::optional<::Fault> fault = fault_text::fault_of_code(record.fault);
        counts.set_aside = fault && fault_text::set_aside(*fault);
        counts.code = record.fault;
        counts.words = report_tables::fault_words(record.fault, record.step);
        counts.step = record.step;
    }
    // The first reason that isn't empty stays, even if it comes after records without one.
    if (counts.reason.isEmpty())
        counts.reason = record.reason;
    ++counts.by_slot[slot];
    return counts.set_aside;
}

qint32 LineReport::count_image(const BoxRecord &record)
{
    const qint32 image = image_index(record);
    if (image >= 0) {
        // image_index() sets up a new image with this record's time but a count of 0, so the first
        // box is counted here like the others.
        Image &used = image_list[image];
        ++used.boxes;
        used.first_ms = std::min(used.first_ms, record.time_ms);
        used.last_ms = std::max(used.last_ms, record.time_ms);
    }
    return image;
}

quint16 LineReport::model_of(const QString &box_identity)
{
    if (box_identity.isEmpty())
        return 0;
    auto known = box_models.constFind(box_identity);
    // Numbers start at 1 because 0 means no model. The last one given is 65535, the largest a
    // quint16 holds; a further new identity gets 0 instead of wrapping round to a number in use.
    if (known == box_models.cend() && box_models.size() < 0xffff)
        known = box_models.insert(box_identity, quint16(box_models.size() + 1));
    return known == box_models.cend() ? 0 : *known;
}

void LineReport::add(const BoxRecord &record, quint64 name, quint64 box)
{
    if (record.time_ms < since || record.time_ms >= until) {
        ++outside;
        return;
    }
    // insert() tells whether the name was new. This comes before any tally, so a repeat changes
    // nothing but its own counter, and after the period test, so a record outside the period
    // counts as outside each time it is read.
    if (!seen_records.insert(name)) {
        ++repeated;
        return;
    }

    earliest = std::min(earliest, record.time_ms);
    total.add(record.result, record.time_ms);
    Station *const station = station_of(record.host);
    station->tally.add(record.result, record.time_ms);
    const qint32 slot = slot_index(*station, record);
    by_slot[slot].add(record.result, record.time_ms);
    by_hour[floor_div(record.time_ms, kHourMs)].add(record.result, record.time_ms);

    const bool set_aside = !record.fault.isEmpty() && count_fault(record, slot);
    const qint32 image = count_image(record);
    // The serial's text is stored from its second sighting on. Most of the cost of keeping a
    // million strings is avoided, and find_boxes_again() needs the text of repeated boxes alone.
    if (box != 0 && !serials_seen.insert(box))
        serials_again.insert(box, record.usb_serial);
    // a million of them: each row stays 40 bytes
    static_assert(sizeof(Sighting) <= 40);
    const quint16 model = model_of(record.box_identity);
    // The values follow the order of Sighting's fields. The -1 is box_number, which count_boxes()
    // fills in, and the list's size before the append is this record's place in the reading.
    sightings.append({box, record.time_ms, station->number, slot, image, -1,
        quint32(sightings.size()), model, record.result, record.same_box, set_aside});
    by_operator[record.operator_name].add(record.result, record.time_ms);
    if (keeping_rows
        && (unit.isEmpty() || record.label == unit
            || (!record.usb_serial.isEmpty() && record.usb_serial == unit)))
        kept_rows.append({record.time_ms, record.host, record.slot, record.usb_serial,
            record.result, record.fault, record.image_sha256, record.seconds, record.image,
            record.label, record.operator_name, record.slot_label, record.reason});
}

void LineReport::finish()
{
    QList<QPair<QString, FaultCounts>> ranked;
    for (auto it = fault_counts.cbegin(); it != fault_counts.cend(); ++it)
        ranked.append({it.key(), it.value()});
    // Equal counts are ordered by key, since the hash's own order could differ from run to run.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count
                                                : a.first < b.first;
    });
    for (const auto &[key, counts] : ranked) {
        Fault fault;
        fault.code = counts.code;
        fault.words = counts.words;
        fault.step = counts.step;
        fault.count = counts.count;
        fault.reason = counts.reason;
        for (auto it = counts.by_slot.cbegin(); it != counts.by_slot.cend(); ++it)
            if (it.value() > fault.most_count) {
                fault.most_count = it.value();
                fault.most_at = places.at(it.key());
            }
        fault_ranking.append(fault);
    }
    // Stable, so rows that began in the same millisecond stay in the order they were read.
    std::stable_sort(kept_rows.begin(), kept_rows.end(),
        [](const Row &a, const Row &b) { return a.time_ms < b.time_ms; });
    // only add() needs them: let go before the sightings are sorted
    seen_records.clear();
    serials_seen.clear();
    // the attempts in the order they began, as each station saw them; one
    // sort in place, read order last, and no second copy of a million
    std::sort(sightings.begin(), sightings.end(), [](const Sighting &a, const Sighting &b) {
        return std::tie(a.time_ms, a.host, a.read) < std::tie(b.time_ms, b.host, b.read);
    });
    // All three need the sightings in time order. find_boxes_again() must come after
    // count_boxes(), which gives each sighting its box_number and sets line_box_figures.
    find_image_changes();
    count_boxes();
    find_boxes_again();
    sightings.clear();
}

void LineReport::find_image_changes()
{
    QVector<QString> hosts(by_station.size());
    for (auto it = by_station.cbegin(); it != by_station.cend(); ++it)
        hosts[it->number] = it.key();
    // a station with images for several models changes one model's image
    // at a time: each model's image is followed on its own
    QHash<QString, int> model_numbers;
    // Numbered by the identity of the image, not by what the box said it is, so these numbers have
    // nothing to do with Sighting::model.
    QVector<int> model_of(image_list.size());
    for (int i = 0; i < image_list.size(); ++i) {
        const QString &model = image_list.at(i).identity;
        if (!model_numbers.contains(model))
            model_numbers.insert(model, model_numbers.size());
        model_of[i] = model_numbers.value(model);
    }
    // by station, then model: the image in use, or -1
    QVector<QVector<int>> current(hosts.size(), QVector<int>(model_numbers.size(), -1));
    for (const Sighting &now : sightings) {
        if (now.image < 0)
            continue;
        // A reference, so the assignment below updates the table. Say images 0 and 2 are for one
        // model and 1 for another: a station using 0, 1, 0, 2 gives the changes -1 to 0, -1 to 1
        // and 0 to 2, and none for going back from 1 to 0.
        int &before = current[now.host][model_of.at(now.image)];
        if (before != now.image)
            changes.append({hosts.at(now.host), now.time_ms, before, now.image});
        before = now.image;
    }
    // The sightings break ties in time by station number, the order stations were first read in;
    // here ties go by host name.
    std::stable_sort(
        changes.begin(), changes.end(), [](const ImageChange &a, const ImageChange &b) {
            return a.time_ms != b.time_ms ? a.time_ms < b.time_ms : a.host < b.host;
        });
}

void LineReport::count_boxes()
{
    // each place's name once, not once a record
    QVector<quint64> place_names;
    place_names.reserve(places.size());
    for (const Place &place : qAsConst(places))
        place_names.append(BoxCount::name_of({place.host, place.slot}));
    const auto attempt_of = [&](const Sighting &sighting) {
        BoxCount::Attempt attempt;
        attempt.serial = sighting.box;
        attempt.place = place_names.at(sighting.slot);
        attempt.time_ms = sighting.time_ms;
        attempt.outcome = sighting.result;
        attempt.same_box = sighting.same_box;
        attempt.set_aside = sighting.set_aside;
        attempt.model = sighting.model;
        return attempt;
    };
    {
        // The inner block ends the life of the whole line's count before the stations' counts are
        // built.
        BoxCount line;
        line.reserve(int(sightings.size()));
        for (int i = 0; i < sightings.size(); ++i) {
            if (i + kLookAhead < sightings.size())
                line.prefetch(sightings.at(i + kLookAhead).box);
            // The number is kept as the box's identity across the line; find_boxes_again() uses it
            // as an index into an array of line_box_figures.boxes entries.
            sightings[i].box_number = line.add(attempt_of(sightings.at(i)));
        }
        line_box_figures = line.figures();
    }
    // then station by station, each in the order its attempts began, found
    // by a counting sort: one station's boxes held at a time, not all at once
    const int stations = by_station.size();
    // Each count is stored one place further on, so that the running sum turns first[host] into
    // the station's start and first[host + 1] into its end. Sightings of stations 0, 1, 0 give
    // counts 0, 2, 1, then starts 0, 2, 3, and the order 0, 2, 1.
    QVector<int> first(stations + 1, 0);
    for (const Sighting &sighting : sightings)
        ++first[sighting.host + 1];
    for (int host = 0; host < stations; ++host)
        first[host + 1] += first[host];
    QVector<int> order(sightings.size());
    // A copy to advance while filling; first must keep the bounds for the loops below.
    QVector<int> next = first;
    for (int i = 0; i < sightings.size(); ++i)
        order[next[sightings.at(i).host]++] = i;
    QVector<BoxCount::Figures> per_station(stations);
    for (int host = 0; host < stations; ++host) {
        // A new count for each station, so a box seen at two stations counts at both. The number
        // add() returns is dropped here, as box_number belongs to the whole line.
        BoxCount station;
        station.reserve(first.at(host + 1) - first.at(host));
        for (int k = first.at(host); k < first.at(host + 1); ++k) {
            if (k + kLookAhead < first.at(host + 1))
                station.prefetch(sightings.at(order.at(k + kLookAhead)).box);
            station.add(attempt_of(sightings.at(order.at(k))));
        }
        per_station[host] = station.figures();
    }
    for (Station &station : by_station)
        station.boxes = per_station.at(station.number);
}

void LineReport::find_boxes_again()
{
    // the sightings of each box seen more than once, in the order they
    // began: a counting sort by box of their places in the list
    QVector<int> seen(line_box_figures.boxes, 0);
    for (const Sighting &sighting : sightings)
        ++seen[sighting.box_number];
    QVector<int> first(seen.size() + 1, 0);
    // A box seen once takes no room: boxes seen 1, 3 and 2 times give the bounds 0, 0, 3, 5, and
    // order holds 5 entries.
    for (int box = 0; box < seen.size(); ++box)
        first[box + 1] = first.at(box) + (seen.at(box) > 1 ? seen.at(box) : 0);
    QVector<int> order(first.last());
    QVector<int> next = first;
    for (int i = 0; i < sightings.size(); ++i)
        if (seen.at(sightings.at(i).box_number) > 1)
            order[next[sightings.at(i).box_number]++] = i;
    for (int box = 0; box < seen.size(); ++box) {
        // A box seen once has an empty range, so the first and last lookups below would read
        // another box's entry or fall outside the list.
        if (seen.at(box) < 2)
            continue;
        BoxAgain again_box;
        const Sighting &first_seen = sightings.at(order.at(first.at(box)));
        const Sighting &last_seen = sightings.at(order.at(first.at(box + 1) - 1));
        // Looked up by hash: add() stored the text when the serial came a second time.
        again_box.usb_serial
            = first_seen.box == 0 ? QString() : serials_again.value(first_seen.box);
        again_box.first_ms = first_seen.time_ms;
        again_box.last_ms = last_seen.time_ms;
        again_box.last_place = places.at(last_seen.slot);
        for (int k = first.at(box); k < first.at(box + 1); ++k)
            again_box.results.append(sightings.at(order.at(k)).result);
        again.append(again_box);
    }
    std::stable_sort(again.begin(), again.end(),
        [](const BoxAgain &a, const BoxAgain &b) { return a.first_ms < b.first_ms; });
}

QList<QPair<QString, BoxCount::Figures>> LineReport::station_boxes() const
{
    // The figures are filled in by finish(); before that they are as a new Station has them.
    QList<QPair<QString, BoxCount::Figures>> list;
    for (auto it = by_station.cbegin(); it != by_station.cend(); ++it)
        list.append({it.key(), it->boxes});
    std::sort(
        list.begin(), list.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return list;
}

QList<QPair<QString, Tally>> LineReport::stations() const
{
    QList<QPair<QString, Tally>> list;
    for (auto it = by_station.cbegin(); it != by_station.cend(); ++it)
        list.append({it.key(), it->tally});
    std::sort(
        list.begin(), list.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return list;
}

QList<QPair<QString, Tally>> LineReport::operators() const
{
    return sorted_by_key(by_operator);
}

QList<QPair<LineReport::Place, Tally>> LineReport::slot_tallies() const
{
    QList<QPair<Place, Tally>> list;
    // places and by_slot run in parallel, so the same index gives a slot and its tally.
    for (int i = 0; i < places.size(); ++i)
        list.append({places.at(i), by_slot.at(i)});
    std::sort(list.begin(), list.end(), [&](const auto &a, const auto &b) {
        if (a.first.host != b.first.host)
            return a.first.host < b.first.host;
        return natural_less(a.first.slot, b.first.slot);
    });
    return list;
}

QList<QPair<qint64, Tally>> LineReport::hours() const
{
    // An hour in which nothing began has no entry, so the list can have gaps.
    return sorted_by_key(by_hour);
}
