#pragma once

#include "result.h"
#include "serialline.h"
#include "upgradejob.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class MySerial;

// One worker upgrading the first box that answers on its ports, and the
// typed end of it, taken once the worker's thread has finished.
class UpgradeRun : public QObject
{
    Q_OBJECT

public:
    // no ports: the system's serial ports, in the system's order
    UpgradeRun(const UpgradeJob &job, const std::optional<QStringList> &ports,
        int probe_attempts = 1, QObject *parent = nullptr);
    // Abandons a running upgrade and waits for its thread.
    ~UpgradeRun() override;

    void start();
    // True when the box is left untouched; false once its erase has begun.
    bool stop_before_erase();
    void abandon();

    // Whether the one port given could not be opened because another
    // program held it, at its probe or, taken between, at its boot step.
    // Once finished.
    bool port_was_busy() const;

    // The box's port kept locked past this run, once finished.
    PortHold keep_port() const;

    // The port given, or the box's port once the search found it.
    QString device() const;
    Progress progress() const;

Q_SIGNALS:
    // Every stage message, as the worker sends it, "ans" included.
    void stage(const QString &tag, int value);
    // The box said what it is: the image it gets, none when no image is for it.
    void identified(const QByteArray &box_identity, const ImageFacts &image);
    void finished(const Result &result);

private:
    Result result() const;
    // What the records name of the image written: the catalogue's choice,
    // once made, else the run's own.
    ImageFacts chosen_image() const;
    // The catalogue's image at index (none: -1), or the run's own image.
    ImageFacts image_at(int index) const;

    std::unique_ptr<MySerial> worker;
    std::shared_ptr<const firmware::Catalogue> catalogue;
    ImageFacts run_image;
    QString given; // the one port given, if only one
    bool no_thread = false; // its thread could not be started
    UsbSlot given_usb; // of the one port given, taken while it is there
    QDateTime start_time;
    QElapsedTimer clock;
    QString erase_note; // written in the worker's thread, before its erase
    Step last_step = Step::Search;
    int last_value = 0;
};
