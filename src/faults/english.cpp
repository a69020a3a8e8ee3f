/*
 * Puts a Failure into English for the person at the box: a reason with a hint on what to do, a
 * short headline, the name of a step and the words for an action. The unnamed namespace builds the
 * pieces several faults share, and hex(), address(), status() and identity() format the raw
 * values. No state is kept between calls, so the text depends on the Failure's fields. Whoever
 * fills one in must set step, block and without_firmware as well as the fault, since those fields
 * choose between wordings.
 */
#include "firmwareimage.h"
#include "pathnames.h"
#include "tables.h"

#include <QStringList>

namespace fault_text::table {

namespace {
    // the command a step's exchanges send
    QString command(Step step)
    {
        // Search and Boot share one wording, so a text built from it does not tell the two steps
        // apart.
        switch (step) {
        case Step::Search:
        case Step::Boot:
            return QStringLiteral("the test command");
        case Step::Info:
            return QStringLiteral("the info request");
        case Step::Erase:
            return QStringLiteral("the erase command");
        case Step::Write:
            return QStringLiteral("the write command");
        case Step::Check:
            return QStringLiteral("the check command");
        case Step::Restart:
            return QStringLiteral("the restart command");
        }
        // Reached when step holds none of the values above; the sentence around it then has a gap
        // where the command would stand.
        return QString();
    }

    // Needs the step alone: for Step::Erase it gives "no reply to the erase command in three
    // attempts". The number of attempts is fixed text here, so it has to agree with the code that
    // does the retrying.
    QString no_reply(const Failure &failure)
    {
        return QStringLiteral("no reply to %1 in three attempts").arg(command(failure.step));
    }

    // Used where bytes did arrive but did not pass; the last ones are shown in hex. Both values go
    // into one arg() call, which fills %1 and %2 in a single pass, so nothing in the first value
    // can be taken for a place to fill.
    QString bad_reply(const Failure &failure)
    {
        return QStringLiteral("no valid reply to %1 in three attempts; the last was %2")
            .arg(command(failure.step), hex(failure.reply));
    }

    // " at block 3 of 368 (address 0x08004180)" when it happened while writing
    QString at_block(const Failure &failure)
    {
        // A Failure starts with block -1, meaning not while writing. The empty result lets callers
        // append this piece without a test of their own; block 0 is a real block and does get the
        // text.
        if (failure.block < 0)
            return QString();
        // One arg() call for each number: the integer form reads its second argument as a field
        // width, so arg(block, blocks) would pad the block number instead of filling %2. The block
        // is shown as counted, from 0, so the last of 368 reads "block 367 of 368".
        return QStringLiteral(" at block %1 of %2 (address %3)")
            .arg(failure.block)
            .arg(failure.blocks)
            .arg(address(failure.address));
    }

    // For a fault of the box's answers: what state it is left in decides.
    QString box_hint(const Failure &failure)
    {
        // Tested before the step: once the erase has begun, repairing the box matters more than
        // where the failure happened, so even a failure in Step::Search gets this hint when the
        // flag is set.
        if (failure.without_firmware)
            return QStringLiteral("Upgrade it again with the right image to repair it.");
        // Search is also the step a Failure starts with, so a fault made by failure_of() whose
        // step was not filled in gets this question too.
        if (failure.step == Step::Search)
            return QStringLiteral("Is the box connected by USB while its storage key is held?");
        return QStringLiteral("Reconnect the box with its storage key held and try again.");
    }

    // Shared by the faults about lock files, whose remedy is the same: the right to write in that
    // folder.
    const QString kLockFolderHint
        = QStringLiteral("Let the user write in the folder of the ports' lock files (/var/lock).");
} // namespace

// Returns the reason first and the hint second; callers pick them out by name. Faults whose remedy
// depends on the state of the box take box_hint(), the others carry a fixed hint. The switch has
// no default label, so a compiler that warns about switches can point at a Fault added without
// words. The function calls itself for the ports of a search.
Words english(const Failure &f)
{
    switch (f.fault) {
    case Fault::None:
        return {};
    case Fault::NoSuchDevice:
        return {QStringLiteral("no such device"), QStringLiteral("Is the box still connected?")};
    // The holder is named when it is known: with detail "minicom, pid 4242" the reason ends in
    // "(busy): held by minicom, pid 4242", otherwise it stops at "(busy)". The parentheses around
    // the choice are needed because + binds more tightly than ?:. The hint holds a command to be
    // typed, so the device name goes through printable() first.
    case Fault::Busy:
        return {QStringLiteral("in use by another program (busy)")
                + (f.detail.isEmpty() ? QString() : QStringLiteral(": held by %1").arg(f.detail)),
            QStringLiteral("See which program holds it with 'fuser -v %1'.")
                .arg(pathnames::printable(f.device))};
    case Fault::NoPermission:
        return {QStringLiteral("permission denied (is the user in the dialout group?)"),
            QStringLiteral("Add the user to the dialout group (usermod -aG dialout USER) and "
                           "log in again.")};
    case Fault::CannotOpen:
        return {QStringLiteral("cannot be opened: %1").arg(f.detail), box_hint(f)};
    case Fault::NoWorkingFolder:
        return {QStringLiteral("cannot be opened: the working folder cannot be read"),
            QStringLiteral("Name the port from the root, as /dev/ttyACM0.")};
    case Fault::NameNotUtf8:
        return {QStringLiteral("cannot be opened: neither its name nor its device's is UTF-8"),
            QStringLiteral("Open the port by a link whose name is UTF-8.")};
    case Fault::CannotLock:
        return {QStringLiteral("cannot be locked: %1").arg(f.detail), box_hint(f)};
    case Fault::NoLockFolder:
        return {QStringLiteral("no folder for its lock file may be written"), kLockFolderHint};
    case Fault::LockNameTooLong:
        return {QStringLiteral("its name is too long for a lock file"),
            QStringLiteral("Open the port by a shorter name, such as a link of its own.")};
    case Fault::LockFileNotWritable:
        return {
            QStringLiteral("its lock file %1 may not be written").arg(f.detail), kLockFolderHint};
    case Fault::LockFileNotMade:
        return {QStringLiteral("its lock file %1 cannot be made").arg(f.detail), kLockFolderHint};
    // Up to three pieces: the hang-up, the block if one was being written, and the program that
    // opened the port meanwhile if known. With block 3 of 368 and no such program it reads "the
    // line closed (hang-up) at block 3 of 368 (address 0x08004180)". The hint is about the cable
    // whatever state the box is in.
    case Fault::LineClosed:
        return {QStringLiteral("the line closed (hang-up)") + at_block(f)
                + (f.detail.isEmpty()
                        ? QString()
                        : QStringLiteral("; another program had opened the port meanwhile: %1")
                              .arg(f.detail)),
            QStringLiteral("Check the cable and the hub, then upgrade the box again.")};
    case Fault::PortStoppedSending:
        return {QStringLiteral("the port stopped sending") + at_block(f),
            QStringLiteral("Check the cable and the hub, then upgrade the box again.")};
    case Fault::NoPorts:
        return {QStringLiteral("no serial port to search"), box_hint(f)};
    case Fault::NoProbeAnswer:
        return {QStringLiteral("did not answer the probe"), box_hint(f)};
    case Fault::NotABox:
        return {
            QStringLiteral("answered the probe unlike a box: %1").arg(hex(f.reply)), box_hint(f)};
    // The braces give the list a scope of its own; without them the later case labels would jump
    // past its initialisation, which C++ does not allow.
    case Fault::NoBoxAnswered: {
        QStringList each;
        // Each port passed over is a whole Failure, so this same function words it. Its hint is
        // dropped, and one hint for the whole search follows instead. Two ports may give "no box
        // answered (/dev/ttyACM0: did not answer the probe; /dev/ttyACM1: no such device)". Device
        // and reason go in by one arg() call, so a % in a device name is not read as a place to
        // fill.
        for (const Failure &port : f.ports)
            each << QStringLiteral("%1: %2").arg(port.device, english(port).reason);
        return {QStringLiteral("no box answered (%1)").arg(each.join(QLatin1String("; "))),
            box_hint(f)};
    }
    case Fault::NoReply:
        return {no_reply(f), box_hint(f)};
    case Fault::BadReply:
        return {bad_reply(f), box_hint(f)};
    case Fault::WrongIdentity:
        // a station with a catalogue has no one image the box should have had
        if (f.image_identity.isEmpty())
            return {
                QStringLiteral("wrong identity: the box reports %1, and no image given is for it")
                    .arg(identity(f.box_identity)),
                QStringLiteral("Is this box of a model this station upgrades?")};
        // Both identities go in by one call, so whatever the box's own text holds, it is not
        // searched for %2.
        return {QStringLiteral("wrong identity: the box reports %1, the image is for %2")
                    .arg(identity(f.box_identity), identity(f.image_identity)),
            QStringLiteral("Is this the right image for this box?")};
    case Fault::EraseRefused:
        return {QStringLiteral("the box refused the erase with status %1").arg(status(f.status)),
            box_hint(f)};
    // The block number and the total are integers and take a call each; address and status are
    // already strings and can share one. Each call fills the lowest numbered place left, so the
    // order of the calls has to follow the numbering.
    case Fault::BlockRefused:
        return {QStringLiteral("the box refused block %1 of %2 (address %3) with status %4")
                    .arg(f.block)
                    .arg(f.blocks)
                    .arg(address(f.address), status(f.status)),
            box_hint(f)};
    // Found by comparing sums after writing, so it names no single block. The count gives the
    // reader a likely cause: with count 2 and blocks 368 it says that 2 of 368 blocks got no valid
    // reply.
    case Fault::ChecksumMismatch:
        return {QStringLiteral("checksum mismatch: the box's sum over the written image differs "
                               "from the image's (%1 of %2 blocks got no valid reply while "
                               "writing)")
                    .arg(f.count)
                    .arg(f.blocks),
            box_hint(f)};
    // An empty reply means that nothing came back, which decides between the two wordings. The
    // hint does not come from box_hint(): the image is already written and checked, so the box
    // needs a restart, not another upgrade.
    case Fault::NoRestartReply:
        return {f.reply.isEmpty() ? no_reply(f) : bad_reply(f),
            QStringLiteral("The image was written and checked; reconnect the box to start the "
                           "new firmware.")};
    case Fault::ImageUnreadable:
        return {QStringLiteral("the image cannot be read: %1").arg(f.detail),
            QStringLiteral("Check the image file.")};
    case Fault::ImageUnusable:
        return {QStringLiteral("the image cannot be used: %1").arg(f.detail),
            QStringLiteral("Check the image file.")};
    // Both were asked for, so they share a reason; headline_of() keeps them apart. The hint still
    // depends on the box: one stopped after its erase began is told to be upgraded again.
    case Fault::Stopped:
    case Fault::Abandoned:
        return {QStringLiteral("stopped on request"), box_hint(f)};
    case Fault::NoThread:
        return {QStringLiteral("no thread could be started for it"),
            QStringLiteral("The system has no thread to spare: close other programs, or "
                           "upgrade fewer boxes at once.")};
    case Fault::TooFewFiles:
        return {QStringLiteral("too few open files allowed (%1) to start an upgrade").arg(f.count),
            QStringLiteral("Raise the limit on open files (ulimit -n, or LimitNOFILE= for the "
                           "service).")};
    // For this fault without_firmware tells whether the earlier station's note is marked that the
    // erase went out. Without the mark the erase may or may not have begun, so the reason says so
    // and the hint plays it safe. With the mark, box_hint() gives its repair hint.
    case Fault::StationDied:
        if (!f.without_firmware) // its note has no mark that the erase went out
            return {QStringLiteral("the station ended before it recorded how this box's upgrade "
                                   "ended, as it was about to erase it; whether the erase began "
                                   "is not known"),
                QStringLiteral("Upgrade it again here: its flash may have been erased.")};
        return {QStringLiteral("the station ended before it recorded how this box's upgrade "
                               "ended; its erase had begun"),
            box_hint(f)};
    // The check-in comes before the erase, so the box still has what it had; the hint sends the
    // user to the line's lead rather than to another try.
    case Fault::CheckInRefused:
        return {QStringLiteral("the line's check-in refused this box (%1); the box is untouched")
                    .arg(f.detail),
            QStringLiteral("Set the box aside and ask the line's lead why it is on hold.")};
    // Does not use box_hint(), whose repair hint would ask for another upgrade while the reason
    // says the box is not written again.
    case Fault::FirmwareNotStarted:
        return {QStringLiteral("the box came back from its restart still in its loader: its new "
                               "firmware did not start; it is not written again"),
            QStringLiteral("Unplug the box and plug it in again without holding its storage key. "
                           "If it comes back to its loader again, set it aside for repair.")};
    case Fault::CheckInUnanswered:
        return {QStringLiteral("the line's check-in could not be made (%1); the box is untouched")
                    .arg(f.detail),
            QStringLiteral("Leave the box in its slot: the station asks the line again every few "
                           "seconds. If the line stays silent, tell the line's lead that the MES "
                           "does not answer.")};
    case Fault::NoteUnwritten:
        return {QStringLiteral("the erase could not be noted before it began (%1); the box is "
                               "untouched")
                    .arg(f.detail),
            QStringLiteral("Free space in the folder of the station's erase notes, or let the "
                           "station write there.")};
    case Fault::Unknown:
        return {QStringLiteral("failed"), box_hint(f)};
    }
    // For a value outside the enum, such as a number cast to Fault; it reads the same as
    // Fault::Unknown.
    return {QStringLiteral("failed"), box_hint(f)};
}

// The English words for a step are its own name, so a change to step_name() shows here as well.
QString english_step(Step step)
{
    return step_name(step);
}

// headline_of() first folds the many faults into fewer headlines, and this gives each its words.
// With Facts::Without the text is fixed for each headline; otherwise WrongModel and CheckInRefused
// add what the box or the line said.
QString english_headline(const Failure &f, Facts facts)
{
    switch (headline_of(f)) {
    case Headline::Unplugged:
        return QStringLiteral("Unplugged");
    case Headline::UnpluggedWhileWriting:
        return QStringLiteral("Unplugged while writing");
    case Headline::ConnectionLost:
        return QStringLiteral("Connection lost");
    case Headline::PortBusy:
        return QStringLiteral("Port busy");
    case Headline::NoPermission:
        return QStringLiteral("No permission");
    case Headline::PortUnusable:
        return QStringLiteral("Port unusable");
    case Headline::NoPorts:
        return QStringLiteral("No ports");
    case Headline::NoAnswer:
        return QStringLiteral("No answer");
    case Headline::GarbledAnswer:
        return QStringLiteral("Garbled answer");
    case Headline::NotABox:
        return QStringLiteral("Not a box");
    case Headline::WrongModel:
        // Uses the readable identity alone, without the hex that the full reason adds, to keep the
        // headline short.
        return facts == Facts::Without
            ? QStringLiteral("Wrong model")
            : QStringLiteral("Wrong model: %1").arg(firmware::identity_text(f.box_identity));
    case Headline::RefusedImage:
        return QStringLiteral("Box refused the image");
    case Headline::CheckFailed:
        return QStringLiteral("Check failed");
    case Headline::NotRestarted:
        return QStringLiteral("Written, did not restart");
    case Headline::ImageUnusable:
        return QStringLiteral("Image unusable");
    case Headline::Stopped:
        return QStringLiteral("Stopped");
    case Headline::Abandoned:
        return QStringLiteral("Abandoned");
    case Headline::StationOverloaded:
        return QStringLiteral("Station overloaded");
    case Headline::StationDied:
        return QStringLiteral("Station stopped while writing");
    case Headline::StationFault:
        return QStringLiteral("Station cannot keep notes");
    case Headline::CheckInRefused:
        return facts == Facts::Without ? QStringLiteral("Refused by the line")
                                       : QStringLiteral("Refused by the line: %1").arg(f.detail);
    case Headline::FirmwareNotStarted:
        return QStringLiteral("New firmware did not start");
    case Headline::LineNotAnswering:
        return QStringLiteral("The line does not answer");
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Headline::Failed:
        break;
    }
    return QStringLiteral("Failed");
}

// Short orders for whoever handles the box. SetAside and HoldAside both take it out of the work
// but give different grounds: the image does not fit, or the line holds it.
QString english_action(Action action)
{
    switch (action) {
    case Action::SetAside:
        return QStringLiteral("Set it aside: not for this image");
    case Action::HoldAside:
        return QStringLiteral("Set it aside: held by the line");
    case Action::Repair:
        return QStringLiteral("Plug it back in here to repair");
    case Action::PlugInAgain:
        return QStringLiteral("Plug it in again");
    case Action::CallTechnician:
        return QStringLiteral("Call the technician");
    case Action::LeaveIn:
        return QStringLiteral("Leave it in");
    }
    return QString();
}

} // namespace fault_text::table
