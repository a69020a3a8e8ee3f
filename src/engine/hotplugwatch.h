#pragma once

#include "portoptions.h"

class PortMonitor;
class Station;

// A station's watch over the ports chosen: the candidates as they are now,
// each look at once when udev announces a port, and a scan as a safety net;
// where udev cannot see the ports (links outside /dev), the scan alone.
void watch_with_hotplug(Station &station, PortMonitor &monitor, const PortChoice &choice);
