#pragma once

// Every wait and time-out of the link, the station and its watch, each with
// why it is that long. The classes that use them keep their own names for
// them (MySerial::kReadWindowMs, Station::kScanMs), set from here.
namespace timeouts {

// --- The link: one box on one serial line
// The box answers a frame within 70 ms; a read waits that long, whole.
constexpr int kReadWindowMs = 70;
// An exchange is tried this many times before the step fails.
constexpr int kAttempts = 3;
// Erasing takes the box a while: up to this many reads for its reply,
constexpr int kEraseReads = 10;
// with this pause between them.
constexpr int kErasePauseMs = 500;
// The box prepares its info block this long after the boot test.
constexpr int kInfoPauseMs = 1000;
// A box pulled during a wait beside it shows as a hang-up within a look.
constexpr int kLineLookMs = 250;
// A 138-byte frame, fully stuffed, takes about 75 ms at 38400 baud.
constexpr int kWriteDeadlineMs = 2000;
// A station opens its ports together: one look at /proc serves them all.
constexpr int kHoldersLookAgeMs = 500;

// --- The station: many boxes at once
// A busy port is tried again this often.
constexpr int kBusyRetryMs = 2000;
// A step's progress is handed on from a run's worker at most this often;
// a new step at once.
constexpr int kProgressMs = 250;
// A box that restarts into its new firmware is given this long to leave
// the bus and come back (--restart-settle).
constexpr int kRestartSettleMs = 5000;
// At its end, the station waits this long for the journal to take what is
// on its way.
constexpr int kJournalDrainMs = 1000;
// The metrics file is written at most this often,
constexpr int kMetricsGapMs = 1000;
// and systemd's status line too.
constexpr int kServiceStatusMs = 1000;

// --- Its watch over the ports
// How often a station looks at its ports by itself,
constexpr int kScanMs = 400;
// and as a safety net where udev announces each port that comes or goes.
constexpr int kSafetyScanMs = 5000;
// A look asked for waits this long for the rest of udev's words.
constexpr int kEventSettleMs = 50;

// --- The line's check-in before each erase
// A check-in that has not answered by then is asked again (--check-in-timeout).
constexpr int kCheckInMs = 10000;
// A box whose check-in could not be made waits this long before the next.
constexpr int kAskAgainMs = 3000;
// A check-in ended is given this long to go before it is killed.
constexpr int kCheckInKillWaitMs = 2000;
// A running check-in is looked at this often for a stop.
constexpr int kCheckInStopLookMs = 100;

} // namespace timeouts
