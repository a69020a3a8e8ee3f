/*
 * Ties port announcements to the station's looks, then starts its watch at a scan interval chosen
 * by whether announcements cover the ports.
 */
#include "hotplugwatch.h"

#include "portlist.h"
#include "portmonitor.h"
#include "station.h"

void watch_with_hotplug(Station &station, PortMonitor &monitor, const PortChoice &choice)
{
    const bool announced = monitor.active() && PortMonitor::announces(choice.ports, choice.glob);
    QObject::connect(&monitor, &PortMonitor::ports_changed, &station, &Station::look_soon);
    station.set_restart_settle(choice.restart_settle_ms);
    // The lambda holds choice by reference, so choice must outlive its use.
    station.watch(
        [&choice] { return choice.usb.admitted(portlist::present(choice.ports, choice.glob)); },
        announced ? Station::kSafetyScanMs : Station::kScanMs);
}
