#pragma once

#include "imagefacts.h"
#include "result.h"
#include "unitlabels.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class SlotBoard;
class Station;

// The running station as its window sees it: the slots follow what it
// tells, and the window asks it only what the header and the banner show
// and tells it only to stop. The window knows nothing else of the engine.
class StationView : public QObject
{
    Q_OBJECT

public:
    StationView(Station &station, SlotBoard &board, QObject *parent = nullptr);

    // The catalogue's images, each described as a record names it; empty
    // when the station writes a single image.
    QList<ImageFacts> catalogue_images() const;

    bool taking_new_boxes() const;
    int waiting_for_line() const;
    int running() const;
    int stop_requests() const;
    // Boxes abandoned after their erase had begun.
    const QStringList &abandoned() const;

    void request_stop();

    // Who is at the station, and the units' labels: see Station.
    QString operator_name() const;
    void set_operator(const QString &name);
    UnitLabels::Refusal give_label(const QString &device, const QString &label);
    UnitLabels::Refusal check_label(const QString &label) const;

Q_SIGNALS:
    // A record that could not be written, for where a person sees it.
    void record_trouble(const Phrase &line);
    void finished(const Result &result);
    void done();
    // A new box on this port.
    void port_seen(const QString &device);

private:
    Station &station;
};
