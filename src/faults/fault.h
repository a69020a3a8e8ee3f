#pragma once

#include "phrase.h"
#include "step.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <vector>

// Why an upgrade did not end with the box upgraded: one code for each cause
// the program can tell apart. Every text about a failure is made from its
// code and facts; none is read back to find out what happened.
enum class Fault {
    None,
    // opening the port
    NoSuchDevice,
    Busy, // another program holds it; detail: which one, when known ("minicom, pid 4242")
    NoPermission,
    CannotOpen, // detail: Qt's or the system's words
    NoWorkingFolder, // a relative name, and the working folder cannot be read
    NameNotUtf8, // neither the name nor its device's can reach Qt
    CannotLock, // detail: the system's words
    NoLockFolder,
    LockNameTooLong,
    LockFileNotWritable, // detail: the lock file
    LockFileNotMade, // detail: the lock file
    // the line, once open
    LineClosed, // detail: a program that opened the port meanwhile, when known
    PortStoppedSending,
    // the search
    NoPorts,
    NoProbeAnswer,
    NotABox, // reply: its answer to the probe
    NoBoxAnswered, // ports: each one passed over
    // the box's answers in a step
    NoReply,
    BadReply, // reply: the last one
    WrongIdentity, // box_identity, image_identity
    EraseRefused, // status
    BlockRefused, // block, blocks, address, status
    ChecksumMismatch, // blocks, count: blocks that got no valid reply
    NoRestartReply, // reply: the last one, if any; the image was written and checked
    // the image
    ImageUnreadable, // detail
    ImageUnusable, // detail
    // the program
    Stopped, // on request, before the box was touched or while it was
    Abandoned, // on request, at its next exchange, whatever state it is in
    NoThread,
    TooFewFiles, // count: open files allowed
    StationDied, // an earlier station ended while writing the box: known from its note
    // the box upgraded here came back from its restart answering the
    // loader: its new firmware did not start; it is not written again
    FirmwareNotStarted,
    NoteUnwritten, // detail: why the erase could not be noted before it began
    // the line's check-in before the erase
    CheckInRefused, // detail: the command's first line
    // detail: why the line could not be asked; the box waits for it, untouched,
    // and ends so only when it leaves or is stopped
    CheckInUnanswered,
    Unknown,
};

// A fault and its facts, as the layer that found it knew them.
struct Failure
{
    Fault fault = Fault::None;
    Step step = Step::Search; // the step it happened in
    QString device;
    int block = -1; // counted from 0; -1: not while writing
    int blocks = 0;
    quint32 address = 0; // of the block
    int status = -1; // the box's status byte
    QByteArray box_identity;
    QByteArray image_identity;
    QByteArray reply;
    Phrase detail; // the system's or the line's words as they came, or the program's own
    int count = 0;
    bool without_firmware = false; // its erase began and it did not end upgraded
    std::vector<Failure> ports;

    bool failed() const { return fault != Fault::None; }
};

// A fault with its detail, its other facts yet to be added.
inline Failure failure_of(Fault fault, const Phrase &detail = Phrase())
{
    Failure failure;
    failure.fault = fault;
    failure.detail = detail;
    return failure;
}

// A fault with the system's or Qt's words.
inline Failure failure_of(Fault fault, const QString &system_words)
{
    return failure_of(fault, Phrase::as_is(system_words));
}

Q_DECLARE_METATYPE(Failure)
