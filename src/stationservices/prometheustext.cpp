/*
 * Appends lines of metric text to the caller's buffer; sample() writes its labels as they are
 * given, so their values need escaped_label() first.
 */
#include "prometheustext.h"

namespace prometheus_text {

void describe(QByteArray &out, const char *name, const char *type, const char *help)
{
    out += QByteArray("# HELP ") + name + ' ' + help + '\n';
    out += QByteArray("# TYPE ") + name + ' ' + type + '\n';
}

void sample(QByteArray &out, const char *name, const QString &labels, double value)
{
    out += name;
    if (!labels.isEmpty())
        out += '{' + labels.toUtf8() + '}';
    // A whole value is written without decimals, any other with three: 3 gives "3", 0.5 gives
    // "0.500".
    out += ' ' + QByteArray::number(value, 'f', value == qint64(value) ? 0 : 3) + '\n';
}

QString escaped_label(QString value)
{
    // Backslashes go first; done later, this would double the ones the next two replacements add.
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('"'), QLatin1String("\\\""));
    value.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return value;
}

} // namespace prometheus_text
