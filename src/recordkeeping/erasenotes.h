#pragma once

#include "phrase.h"
#include "result.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

// Notes that a box's erase is about to begin, made durable before the first
// erase command and removed once the box's record is written. A station
// that dies while writing (killed, a power cut, the watchdog) leaves its
// notes behind, and the next start records each of those boxes.
//
// The folder may be shared by several stations: each holds a lock on a file
// of its own there for as long as it runs, and only the notes of a station
// whose lock is free are taken up.
class EraseNotes
{
public:
    // Opens the folder, made when missing, and takes this process's lock in
    // it; none, with why, when that cannot be done.
    static std::shared_ptr<EraseNotes> open(const QString &folder, Phrase *problem);
    ~EraseNotes();
    EraseNotes(const EraseNotes &) = delete;
    EraseNotes &operator=(const EraseNotes &) = delete;

    // Any thread: writes and syncs the note of this box, whose erase is
    // about to begin. Its path, or empty with why it could not be written.
    QString note(const Result &box, const ImageFacts &image, Phrase *problem);
    // Any thread: the box's first erase command has been written. Marked
    // after the note, so that a later start knows the erase began; a note
    // without its mark says the box may be untouched.
    void mark_erase_sent(const QString &note);
    // The box's record is written: its note goes.
    void close(const QString &note);
    // The box's record could not be written: the note keeps it, a line of
    // its own after the note's, for a later start to write as it is. False
    // when not even that could be written.
    bool keep_record(const QString &note, const QByteArray &record_line);

    // The boxes of stations that ended while writing them, each once, as
    // failed results (Fault::StationDied) carrying their note. Their
    // stations' locks stay taken here until forget_dead_stations().
    std::vector<Result> left_open();
    // Lets go of the stations whose notes left_open() took, and of the
    // lock files of those that have no note left.
    void forget_dead_stations();

    // What left_open() found that is no note it can read, a line each:
    // each such file is renamed aside, ending in kUnreadableSuffix, and
    // named once. Taken, the list is empty.
    QList<Phrase> take_unreadable() { return std::exchange(unreadable, {}); }

    QString folder() const { return dir; }

    static constexpr const char *kNoteSuffix = ".note";
    static constexpr const char *kLockSuffix = ".lock";
    static constexpr const char *kUnreadableSuffix = ".unreadable";
    static constexpr const char *kEraseSentMark = "erase sent";

private:
    EraseNotes() = default;
    void set_aside(const QByteArray &name, const Phrase &why);

    QString dir;
    int dir_fd = -1;
    int lock_fd = -1;
    QString session; // this process's name in the folder
    std::atomic<int> next_note {0};
    // dead stations by name, with their locks taken while their notes are recorded
    std::vector<std::pair<QString, int>> dead;
    QList<Phrase> unreadable;
};
