/*
 * Wires the station's signals to the slot board, passes some on as the view's own, and hands the
 * window's questions and orders to the station. Events flow from station to board and view,
 * requests flow from view to station, and the view keeps no copy of the station's state. It holds
 * the station by reference, so the station must outlive it.
 */
#include "stationview.h"

#include "recordlog.h"
#include "slotboard.h"
#include "station.h"

StationView::StationView(Station &station, SlotBoard &board, QObject *parent)
    : QObject(parent)
    , station(station)
{
    // These connections join station and board directly and do not end with the view. A second
    // view on the same pair would make the board hear each event twice.
    connect(&station, &Station::port_seen, &board, &SlotBoard::port_seen);
    connect(&station, &Station::port_gone, &board, &SlotBoard::port_gone);
    connect(&station, &Station::box_back, &board, &SlotBoard::box_back);
    connect(&station, &Station::box_settled, &board, &SlotBoard::box_settled);
    connect(&station, &Station::box_done_before, &board, &SlotBoard::box_done_before);
    connect(&station, &Station::stage, &board, &SlotBoard::stage);
    connect(&station, &Station::line_waiting, &board, &SlotBoard::line_waiting);
    connect(&station, &Station::label_wanted, &board, &SlotBoard::label_wanted);
    connect(&station, &Station::port_busy, &board, &SlotBoard::port_busy);
    // a tile names the image it writes where the box's model chose among several
    connect(&station, &Station::identified, &board,
        [&station, &board](
            const QString &device, const QByteArray &box_identity, const ImageFacts &chosen) {
            // With a single image the name passed is empty. The board is this connection's context
            // object, so the lambda is not called once the board is gone.
            board.identified(
                device, box_identity, station.upgrade_job().catalogue ? chosen.name : QString());
        });
    connect(&station, &Station::record_trouble, this, &StationView::record_trouble);
    connect(&station, &Station::finished, this, &StationView::finished);
    connect(&station, &Station::done, this, &StationView::done);
    // after the board's: the slot has its box when this is heard
    connect(&station, &Station::port_seen, this, &StationView::port_seen);
}

QList<ImageFacts> StationView::catalogue_images() const
{
    QList<ImageFacts> images;
    const auto &catalogue = station.upgrade_job().catalogue;
    // The reference is to the station's own catalogue, and the descriptions are built anew at each
    // call.
    if (catalogue) {
        for (const firmware::CatalogueImage &each : catalogue->images())
            images << describe_image(each);
    }
    return images;
}

bool StationView::taking_new_boxes() const
{
    return station.taking_new_boxes();
}

int StationView::waiting_for_line() const
{
    return station.waiting_for_line();
}

int StationView::running() const
{
    return station.running();
}

int StationView::stop_requests() const
{
    return station.stop_requests();
}

const QStringList &StationView::abandoned() const
{
    return station.abandoned();
}

void StationView::request_stop()
{
    station.request_stop();
}

QString StationView::operator_name() const
{
    return station.operator_name();
}

void StationView::set_operator(const QString &name)
{
    station.set_operator(name);
}

UnitLabels::Refusal StationView::give_label(const QString &device, const QString &label)
{
    // The station decides, and its refusal goes back unchanged; nothing is noted here or told to
    // the board.
    return station.give_label(device, label);
}

UnitLabels::Refusal StationView::check_label(const QString &label) const
{
    return station.check_label(label);
}
