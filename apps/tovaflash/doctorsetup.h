#pragma once

#include "doctor.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the doctor finds in the PC's setup around the ports, each a finding
// with its fix. Its files are read under TOVA_DOCTOR_ROOT when set (the
// tests' PC of their own making); /dev, /sys and /proc never move.
namespace doctor::setup {

constexpr char kExamples[] = "/usr/share/doc/tovaflash/examples";
constexpr char kStationGroup[] = "dialout"; // the service's SupplementaryGroups
constexpr char kRuleFolder[] = "/dev/tovabox/"; // where the example udev rule links ports

bool udev_runs();
// Whether a process of this name runs, as /proc tells.
bool running(const QString &name);

// udev not running, where the glob needs its links; systemd not the init.
void look_at_init(const Options &options, bool udev, QList<Finding> *findings);
// brltty's rules taking the boxes' USB ids for a braille display.
void look_at_brltty(const QStringList &usb_ids, QList<Finding> *findings);
// The example udev rule missing, or not naming the ids of the ports here.
void look_at_udev_rule(
    const Options &options, const QStringList &usb_ids, bool none_match, QList<Finding> *findings);
// The journal uploader's key, unreadable by its group.
void look_at_upload_key(QList<Finding> *findings);
// The exporter's link to the station's counts, leading nowhere.
void look_at_metrics(QList<Finding> *findings);
// With --cfx: whether the broker takes the station, and what waits for it.
void look_at_cfx(const Options &options, QList<Finding> *findings);

} // namespace doctor::setup
