/*
 * Writes each text straight to standard output and checks that all of it went. After the first
 * failure note_lost() sets a flag, and later texts are dropped without another notice.
 */
#include "stageoutput.h"

#include <cstdio>

QTextStream &error_stream()
{
    static QTextStream stream(stderr);
    return stream;
}

StageOutput::StageOutput(bool was_open)
{
    // The descriptor of a closed standard output may since have passed to another file, so it is
    // not opened.
    if (!was_open) {
        note_lost(QStringLiteral("it was closed"));
        return;
    }
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered))
        note_lost(out.errorString());
}

void StageOutput::line(const QString &text)
{
    this->text(text + QLatin1Char('\n'));
}

void StageOutput::text(const QString &text)
{
    if (lost)
        return;
    const QByteArray bytes = text.toUtf8();
    if (out.write(bytes) != bytes.size() || !out.flush())
        note_lost(out.errorString());
}

void StageOutput::note_lost(const QString &why)
{
    lost = true;
    error_stream() << "tovaflash: standard output cannot be written (" << why
                   << "); the upgrade goes on, its result is the exit status\n";
    error_stream().flush();
}
