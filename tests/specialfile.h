#pragma once

#include <QString>
#include <QTemporaryDir>

// A file of the kind named, made in dir and named after the kind: "fifo",
// "folder", "device" (a node of the null device, which nothing may
// replace), "socket" or "link to a device". Empty when it cannot be made here.
QString special_file(const QTemporaryDir &dir, const QString &kind);
