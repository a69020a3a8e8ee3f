#pragma once

#include <QString>
#include <QStringList>

// What tovaflash-station.service's sandbox lets the station open: the same
// settings as the unit's, said in words.
namespace service_sandbox {

// The unit's settings that keep a port from the service.
constexpr char kPrivateTmp[] = "PrivateTmp=yes";
constexpr char kProtectHome[] = "ProtectHome=yes";
constexpr char kDeviceAllow[] = "DevicePolicy=closed with DeviceAllow=char-ttyACM and char-ttyUSB";

// Why the service could not open DEVICE, each reason naming the setting;
// empty when it could. Reads the path and the device number, opens nothing.
QStringList why_not(const QString &device);

} // namespace service_sandbox
