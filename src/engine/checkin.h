#pragma once

#include "phrase.h"
#include "timeouts.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// The line's word on each box before its erase, from its MES: a command
// run without a shell, the box's facts as one JSON object on its standard
// input. Status 0 lets the upgrade go on; status 1 holds the box, its flash
// untouched. Anything else (the status kept for it, any other status, a
// crash, no answer in time, a command that cannot run) means the line could
// not be asked: the box is neither let go nor held, and is asked about again.
struct CheckIn
{
    QStringList command; // the program and its arguments; empty: no check-in
    int timeout_ms = kDefaultTimeoutMs;

    static constexpr int kDefaultTimeoutMs = timeouts::kCheckInMs;
    static constexpr int kHeldStatus = 1;
    // what a client says when it could not reach the MES (sysexits' EX_TEMPFAIL)
    static constexpr int kCannotAskStatus = 75;
    // how long a box waits before the line is asked about it again
    static constexpr int kAskAgainMs = timeouts::kAskAgainMs;

    enum class Verdict { Go, Held, Unanswered };
    struct Answer
    {
        Verdict verdict = Verdict::Unanswered;
        // held: the command's first line of output, else its status;
        // unanswered: what kept the line from answering
        Phrase reason;
    };

    bool active() const { return !command.isEmpty(); }
    // Why the line could not be asked of a command that ended with status
    // (neither 0 nor kHeldStatus), having written its_words (may be empty) first.
    static Phrase why_unasked(int status, const QString &its_words);
    // Runs the command and waits for it, in the calling thread. A stop
    // (polled while it waits, when given) ends the command at once, unanswered.
    Answer ask(const QJsonObject &box, const std::function<bool()> &stop = {}) const;
};
