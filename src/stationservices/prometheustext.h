#pragma once

#include <QByteArray>
#include <QString>

// Prometheus's text format, as node exporter's textfile collector reads it.
namespace prometheus_text {

// A metric's # HELP and # TYPE lines ("gauge", "counter").
void describe(QByteArray &out, const char *name, const char *type, const char *help);
// One sample: labels as name="value" pairs joined by commas, or empty.
void sample(QByteArray &out, const char *name, const QString &labels, double value);
// A label's value with its backslashes, quotes and line feeds escaped.
QString escaped_label(QString value);

} // namespace prometheus_text
