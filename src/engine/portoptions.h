#pragma once

#include "timeouts.h"
#include "usbslot.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QCommandLineParser;

// What a front end of the station was asked to use: the ports, the image,
// the log and what guards them. tovaflash and tova-station share it.
struct PortChoice
{
    QStringList ports; // --port, in the order given
    QString glob; // --ports-glob
    // --image, once per model; none: the built-in image
    QStringList images;
    QString catalogue; // --catalogue: a list of images and their SHA-256
    QString trust; // --trust: the key whose signature the catalogue must carry
    bool allow_older = false; // --allow-older: a catalogue signed before the newest used
    QStringList check_in; // --check-in: the program and its arguments
    int check_in_timeout_ms = 10000; // --check-in-timeout
    QString log; // --log
    bool fast = false;
    UsbFilter usb; // --usb-id, --usb-serial
    bool journal = false;
    QString expect_sha256; // lower-case hex, or empty
    int restart_settle_ms = kRestartSettleMs; // --restart-settle
    QString metrics; // --metrics: a Prometheus text file
    QString notes; // --notes: the folder of erase notes
    QString station; // --station; empty: the host name
    QString operator_name; // --operator; empty: nobody is named

    // Where each box's erase is noted before it begins: --notes, else a
    // folder beside the log; empty without either.
    QString notes_folder() const;

    static constexpr int kRestartSettleMs = timeouts::kRestartSettleMs;
};

// "--NAME may be given once" for the first of options given more than
// once; empty when none was.
QString given_twice(
    const QCommandLineParser &parser, std::initializer_list<const QCommandLineOption *> options);

// Those options on a command line, with the help texts both programs show.
class PortOptions
{
public:
    PortOptions();

    QList<QCommandLineOption> all() const;
    // A usage problem with the values given, or empty.
    QString problem(const QCommandLineParser &parser) const;
    void read(const QCommandLineParser &parser, PortChoice *choice) const;

private:
    QCommandLineOption port;
    QCommandLineOption glob;
    QCommandLineOption image;
    QCommandLineOption catalogue;
    QCommandLineOption trust;
    QCommandLineOption allow_older;
    QCommandLineOption check_in;
    QCommandLineOption check_in_timeout;
    QCommandLineOption fast;
    QCommandLineOption log;
    QCommandLineOption usb_id;
    QCommandLineOption usb_serial;
    QCommandLineOption journal;
    QCommandLineOption expect_sha256;
    QCommandLineOption restart_settle;
    QCommandLineOption metrics;
    QCommandLineOption notes;
    QCommandLineOption station;
    QCommandLineOption operator_name;
};
