// Every word about a failure, in English, the source of each language's:
// each text marked for the translators in the context "fault". Bytes,
// addresses, paths and the system's own words stay as they came.

#include "firmwareimage.h"
#include "language.h"
#include "pathnames.h"
#include "tables.h"

#include <QStringList>

namespace fault_text::table {

namespace {
    // Looks the text up in the "fault" context. The caller still has to wrap the literal in
    // QT_TRANSLATE_NOOP with that same context: the translation tools collect marked literals and
    // cannot follow a pointer passed in here.
    QString say(const Language &l, const char *source)
    {
        return l.text("fault", source);
    }

    // the command a step's exchanges send
    QString command(Step step, const Language &l)
    {
        // Search and Boot share one text because both send the test command. There is no default
        // label, so a compiler that checks enum switches can point at a step added without words.
        switch (step) {
        case Step::Search:
        case Step::Boot:
            return say(l, QT_TRANSLATE_NOOP("fault", "the test command"));
        case Step::Info:
            return say(l, QT_TRANSLATE_NOOP("fault", "the info request"));
        case Step::Erase:
            return say(l, QT_TRANSLATE_NOOP("fault", "the erase command"));
        case Step::Write:
            return say(l, QT_TRANSLATE_NOOP("fault", "the write command"));
        case Step::Check:
            return say(l, QT_TRANSLATE_NOOP("fault", "the check command"));
        case Step::Restart:
            return say(l, QT_TRANSLATE_NOOP("fault", "the restart command"));
        }
        // Reached only by a value that is none of the enumerators; the sentence around it then
        // simply lacks its command.
        return QString();
    }

    QString no_reply(const Failure &failure, const Language &l)
    {
        // "Three attempts" is part of the fixed text, not a fact taken from the failure. If the
        // number of attempts changes, this text, the one in bad_reply() and their translations
        // have to change with it.
        return say(l, QT_TRANSLATE_NOOP("fault", "no reply to %1 in three attempts"))
            .arg(command(failure.step, l));
    }

    QString bad_reply(const Failure &failure, const Language &l)
    {
        // Both values go in through a single arg() call, which replaces the markers in one pass,
        // so nothing inside the first value can be mistaken for the place of the second.
        return say(l,
            QT_TRANSLATE_NOOP("fault", "no valid reply to %1 in three attempts; the last was %2"))
            .arg(command(failure.step, l), hex(failure.reply));
    }

    // " at block 3 of 368 (address 0x08004180)" when it happened while writing
    QString at_block(const Failure &failure, const Language &l)
    {
        // A negative block means the failure belongs to no block. The empty result lets words()
        // append this part without a test of its own; block 0 still counts as a block and gets the
        // words.
        if (failure.block < 0)
            return QString();
        // The text begins with a space because it is joined straight onto a finished phrase: "the
        // port stopped sending" becomes "the port stopped sending at block 3 of 368 (address
        // 0x08004180)".
        return say(l, QT_TRANSLATE_NOOP("fault", " at block %1 of %2 (address %3)"))
            .arg(failure.block)
            .arg(failure.blocks)
            .arg(address(failure.address));
    }

    // For a fault of the box's answers: what state it is left in decides.
    QString box_hint(const Failure &failure, const Language &l)
    {
        // The order of the tests matters. A box without firmware gets the repair sentence whatever
        // the step, even Search; only then does Search ask about the connection. A bad reply at
        // Step::Info from a box that still has its firmware falls through to the last sentence.
        if (failure.without_firmware)
            return say(l,
                QT_TRANSLATE_NOOP("fault", "Upgrade it again with the right image to repair it."));
        if (failure.step == Step::Search)
            return say(l,
                QT_TRANSLATE_NOOP(
                    "fault", "Is the box connected by USB while its storage key is held?"));
        return say(l,
            QT_TRANSLATE_NOOP(
                "fault", "Reconnect the box with its storage key held and try again."));
    }

    // Shared by the three faults about where the lock file goes: no folder, file not writable,
    // file not made. The folder is named in the text itself, not taken from the failure.
    QString lock_folder_hint(const Language &l)
    {
        return say(l,
            QT_TRANSLATE_NOOP(
                "fault", "Let the user write in the folder of the ports' lock files (/var/lock)."));
    }

    // the same English words as Stopped's, another meaning: the operator
    // gave up on the box mid-write
    constexpr struct
    {
        // QT_TRANSLATE_NOOP3 expands to a braced pair, source first and comment second, so these
        // two members must keep this order.
        const char *source;
        // Tells this entry from the one for Stopped, whose source text is identical. It has to be
        // passed along in the lookup, or the two meanings would share one translation.
        const char *comment;
    } kAbandoned = QT_TRANSLATE_NOOP3("fault", "stopped on request", "abandoned");

    // Unlike box_hint(), this looks at neither the step nor the firmware state: when the line
    // itself failed, the cable and the hub come first.
    QString cable_hint(const Language &l)
    {
        return say(l,
            QT_TRANSLATE_NOOP("fault", "Check the cable and the hub, then upgrade the box again."));
    }
} // namespace

// Picks the reason and the hint together, so the two cannot drift apart. Facts are put in after
// the lookup, through numbered markers, which lets a translation place them in another order. What
// detail, count and reply mean depends on the fault, so read them only inside the case they belong
// to.
Words words(const Failure &f, const Language &l)
{
    switch (f.fault) {
    case Fault::None:
        // No fault gives two empty strings, not a sentence saying that all went well.
        return {};
    case Fault::NoSuchDevice:
        return {say(l, QT_TRANSLATE_NOOP("fault", "no such device")),
            say(l, QT_TRANSLATE_NOOP("fault", "Is the box still connected?"))};
    case Fault::Busy:
        // The holder is optional. With an empty detail the reason ends at "(busy)"; otherwise ":
        // held by ..." is added. The arg() call belongs to that second part alone, since it binds
        // tighter than the plus. The detail is put into words here, in l, so one failure can be
        // told in several languages.
        return {say(l, QT_TRANSLATE_NOOP("fault", "in use by another program (busy)"))
                + (f.detail.isEmpty()
                        ? QString()
                        : say(l, QT_TRANSLATE_NOOP("fault", ": held by %1")).arg(f.detail.in(l))),
            say(l, QT_TRANSLATE_NOOP("fault", "See which program holds it with 'fuser -v %1'."))
                .arg(pathnames::printable(f.device))};
    case Fault::NoPermission:
        return {say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "permission denied (is the user in the dialout group?)")),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "Add the user to the dialout group (usermod -aG dialout USER) and "
                    "log in again."))};
    case Fault::CannotOpen:
        return {say(l, QT_TRANSLATE_NOOP("fault", "cannot be opened: %1")).arg(f.detail.in(l)),
            box_hint(f, l)};
    // Only a relative name depends on the working folder, which is why the hint asks for a name
    // that starts at the root.
    case Fault::NoWorkingFolder:
        return {
            say(l,
                QT_TRANSLATE_NOOP("fault", "cannot be opened: the working folder cannot be read")),
            say(l, QT_TRANSLATE_NOOP("fault", "Name the port from the root, as /dev/ttyACM0."))};
    case Fault::NameNotUtf8:
        return {say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "cannot be opened: neither its name nor its device's is UTF-8")),
            say(l, QT_TRANSLATE_NOOP("fault", "Open the port by a link whose name is UTF-8."))};
    case Fault::CannotLock:
        return {say(l, QT_TRANSLATE_NOOP("fault", "cannot be locked: %1")).arg(f.detail.in(l)),
            box_hint(f, l)};
    case Fault::NoLockFolder:
        return {say(l, QT_TRANSLATE_NOOP("fault", "no folder for its lock file may be written")),
            lock_folder_hint(l)};
    case Fault::LockNameTooLong:
        return {say(l, QT_TRANSLATE_NOOP("fault", "its name is too long for a lock file")),
            say(l,
                QT_TRANSLATE_NOOP(
                    "fault", "Open the port by a shorter name, such as a link of its own."))};
    case Fault::LockFileNotWritable:
        return {say(l, QT_TRANSLATE_NOOP("fault", "its lock file %1 may not be written"))
                    .arg(f.detail.in(l)),
            lock_folder_hint(l)};
    case Fault::LockFileNotMade:
        return {say(l, QT_TRANSLATE_NOOP("fault", "its lock file %1 cannot be made"))
                    .arg(f.detail.in(l)),
            lock_folder_hint(l)};
    // Up to three parts are joined: the hang-up, the block if it came while writing, and the other
    // program if one is known. With block 3 of 368 and no detail it reads "the line closed
    // (hang-up) at block 3 of 368 (address 0x08004180)". Here detail tells who opened the port
    // meanwhile, not who holds it now as for Busy.
    case Fault::LineClosed:
        return {say(l, QT_TRANSLATE_NOOP("fault", "the line closed (hang-up)")) + at_block(f, l)
                + (f.detail.isEmpty()
                        ? QString()
                        : say(l,
                            QT_TRANSLATE_NOOP(
                                "fault", "; another program had opened the port meanwhile: %1"))
                              .arg(f.detail.in(l))),
            cable_hint(l)};
    case Fault::PortStoppedSending:
        return {say(l, QT_TRANSLATE_NOOP("fault", "the port stopped sending")) + at_block(f, l),
            cable_hint(l)};
    case Fault::NoPorts:
        return {say(l, QT_TRANSLATE_NOOP("fault", "no serial port to search")), box_hint(f, l)};
    case Fault::NoProbeAnswer:
        return {say(l, QT_TRANSLATE_NOOP("fault", "did not answer the probe")), box_hint(f, l)};
    case Fault::NotABox:
        return {say(l, QT_TRANSLATE_NOOP("fault", "answered the probe unlike a box: %1"))
                    .arg(hex(f.reply)),
            box_hint(f, l)};
    // The one fault made of other failures: f.ports holds a failure for each port searched, and
    // their reasons are gathered into one sentence.
    case Fault::NoBoxAnswered: {
        QStringList each;
        // Calls words() again for each port and keeps only its reason; the hint comes from the
        // search as a whole. Device and reason go in with one arg() call, so a percent sign in a
        // device name cannot be taken for the second marker.
        for (const Failure &port : f.ports)
            //: a port searched, and why no box answered there
            each << say(l, QT_TRANSLATE_NOOP("fault", "%1: %2"))
                        .arg(port.device, words(port, l).reason);
        // The separator is translated too. Two ports might give "no box answered (/dev/ttyACM0:
        // did not answer the probe; /dev/ttyACM1: its name is too long for a lock file)".
        return {say(l, QT_TRANSLATE_NOOP("fault", "no box answered (%1)"))
                    .arg(each.join(say(l, QT_TRANSLATE_NOOP("fault", "; ")))),
            box_hint(f, l)};
    }
    case Fault::NoReply:
        return {no_reply(f, l), box_hint(f, l)};
    case Fault::BadReply:
        return {bad_reply(f, l), box_hint(f, l)};
    // An empty image_identity is what marks the case of many images. It must be tested first,
    // because the second text needs an identity to show for the image.
    case Fault::WrongIdentity:
        // a station with a catalogue has no one image the box should have had
        if (f.image_identity.isEmpty())
            return {say(l,
                        QT_TRANSLATE_NOOP("fault",
                            "wrong identity: the box reports %1, and no image given is for it"))
                        .arg(identity(f.box_identity)),
                say(l,
                    QT_TRANSLATE_NOOP("fault", "Is this box of a model this station upgrades?"))};
        // One arg() call for both identities: the first comes from the box, and with chained calls
        // a "%2" inside it would be filled by the image's identity.
        return {say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "wrong identity: the box reports %1, the image is for %2"))
                    .arg(identity(f.box_identity), identity(f.image_identity)),
            say(l, QT_TRANSLATE_NOOP("fault", "Is this the right image for this box?"))};
    case Fault::EraseRefused:
        return {say(l, QT_TRANSLATE_NOOP("fault", "the box refused the erase with status %1"))
                    .arg(status(f.status)),
            box_hint(f, l)};
    // The two chained calls use up %1 and %2. The last call then fills the lowest markers left, %3
    // and %4, as a pair, so the order of these calls must follow the numbers in the text.
    case Fault::BlockRefused:
        return {say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "the box refused block %1 of %2 (address %3) with status %4"))
                    .arg(f.block)
                    .arg(f.blocks)
                    .arg(address(f.address), status(f.status)),
            box_hint(f, l)};
    // Here count is the number of blocks without a valid reply. With count 2 and blocks 368 the
    // brackets read "2 of 368 blocks got no valid reply while writing", which points to where the
    // difference may come from.
    case Fault::ChecksumMismatch:
        return {say(l,
                    QT_TRANSLATE_NOOP("fault",
                        "checksum mismatch: the box's sum over the written image differs "
                        "from the image's (%1 of %2 blocks got no valid reply while "
                        "writing)"))
                    .arg(f.count)
                    .arg(f.blocks),
            box_hint(f, l)};
    // An empty reply means that nothing came back, so the reason must not quote a last reply. The
    // hint does not come from box_hint(): the image is already written and checked, and advice to
    // hold the storage key or upgrade again would send the user the wrong way.
    case Fault::NoRestartReply:
        return {f.reply.isEmpty() ? no_reply(f, l) : bad_reply(f, l),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "The image was written and checked; reconnect the box to start the "
                    "new firmware."))};
    case Fault::ImageUnreadable:
        return {
            say(l, QT_TRANSLATE_NOOP("fault", "the image cannot be read: %1")).arg(f.detail.in(l)),
            say(l, QT_TRANSLATE_NOOP("fault", "Check the image file."))};
    case Fault::ImageUnusable:
        return {
            say(l, QT_TRANSLATE_NOOP("fault", "the image cannot be used: %1")).arg(f.detail.in(l)),
            say(l, QT_TRANSLATE_NOOP("fault", "Check the image file."))};
    case Fault::Stopped:
        return {say(l, QT_TRANSLATE_NOOP("fault", "stopped on request")), box_hint(f, l)};
    // Calls l.text() directly because say() passes no comment, and without the comment this would
    // find the translation for Stopped.
    case Fault::Abandoned:
        return {l.text("fault", kAbandoned.source, kAbandoned.comment), box_hint(f, l)};
    case Fault::NoThread:
        return {say(l, QT_TRANSLATE_NOOP("fault", "no thread could be started for it")),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "The system has no thread to spare: close other programs, or "
                    "upgrade fewer boxes at once."))};
    // Here count is the limit on open files, not a number of blocks as for ChecksumMismatch.
    case Fault::TooFewFiles:
        return {
            say(l,
                QT_TRANSLATE_NOOP("fault", "too few open files allowed (%1) to start an upgrade"))
                .arg(f.count),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "Raise the limit on open files (ulimit -n, or LimitNOFILE= for the "
                    "service)."))};
    // without_firmware decides between two accounts. When it is false, whether the erase began is
    // unknown, so the reason says so, and the hint asks for a new upgrade instead of leaving the
    // choice to box_hint(), which would only speak of the connection.
    case Fault::StationDied:
        if (!f.without_firmware) // its note has no mark that the erase went out
            return {say(l,
                        QT_TRANSLATE_NOOP("fault",
                            "the station ended before it recorded how this box's upgrade "
                            "ended, as it was about to erase it; whether the erase began "
                            "is not known")),
                say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "Upgrade it again here: its flash may have been erased."))};
        // without_firmware is true from here on, so box_hint() takes its first branch and gives
        // the repair sentence.
        return {say(l,
                    QT_TRANSLATE_NOOP("fault",
                        "the station ended before it recorded how this box's upgrade "
                        "ended; its erase had begun")),
            box_hint(f, l)};
    // The box was not touched, so the hint is about the line's decision and not about cables or
    // repair.
    case Fault::CheckInRefused:
        return {say(l,
                    QT_TRANSLATE_NOOP(
                        "fault", "the line's check-in refused this box (%1); the box is untouched"))
                    .arg(f.detail.in(l)),
            say(l,
                QT_TRANSLATE_NOOP(
                    "fault", "Set the box aside and ask the line's lead why it is on hold."))};
    case Fault::FirmwareNotStarted:
        return {say(l,
                    QT_TRANSLATE_NOOP("fault",
                        "the box came back from its restart still in its loader: its new "
                        "firmware did not start; it is not written again")),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "Unplug the box and plug it in again without holding its storage key. "
                    "If it comes back to its loader again, set it aside for repair."))};
    // Differs from CheckInRefused in what to do: no decision was given, so the box stays in its
    // slot for the next try instead of being set aside.
    case Fault::CheckInUnanswered:
        return {say(l,
                    QT_TRANSLATE_NOOP("fault",
                        "the line's check-in could not be made (%1); the box is untouched"))
                    .arg(f.detail.in(l)),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "Leave the box in its slot: the station asks the line again every few "
                    "seconds. If the line stays silent, tell the line's lead that the MES "
                    "does not answer."))};
    // The trouble is in the station's own folder and the box is untouched, so the hint does not
    // mention the box at all.
    case Fault::NoteUnwritten:
        return {say(l,
                    QT_TRANSLATE_NOOP("fault",
                        "the erase could not be noted before it began (%1); the box is "
                        "untouched"))
                    .arg(f.detail.in(l)),
            say(l,
                QT_TRANSLATE_NOOP("fault",
                    "Free space in the folder of the station's erase notes, or let the "
                    "station write there."))};
    case Fault::Unknown:
        return {say(l, QT_TRANSLATE_NOOP("fault", "failed")), box_hint(f, l)};
    }
    // Each case above returns, so only a value outside the enum gets here, and it reads like
    // Unknown. Keep this after the switch: as a default label it would silence the compiler's
    // warning about a fault without words.
    return {say(l, QT_TRANSLATE_NOOP("fault", "failed")), box_hint(f, l)};
}

QString step_words(Step step, const Language &l)
{
    // Looked up in the context "step", where step.cpp marks the names, so say() with its "fault"
    // context would not find them.
    return l.text("step", step_name_source(step));
}

// headline_of() sorts the many faults into fewer headlines, and this gives each its words. The
// facts argument changes only the two headlines that carry one: the wrong model and the refusal by
// the line.
QString headline_words(const Failure &f, Facts facts, const Language &l)
{
    switch (headline_of(f)) {
    case Headline::Unplugged:
        return say(l, QT_TRANSLATE_NOOP("fault", "Unplugged"));
    case Headline::UnpluggedWhileWriting:
        return say(l, QT_TRANSLATE_NOOP("fault", "Unplugged while writing"));
    case Headline::ConnectionLost:
        return say(l, QT_TRANSLATE_NOOP("fault", "Connection lost"));
    case Headline::PortBusy:
        return say(l, QT_TRANSLATE_NOOP("fault", "Port busy"));
    case Headline::NoPermission:
        return say(l, QT_TRANSLATE_NOOP("fault", "No permission"));
    case Headline::PortUnusable:
        return say(l, QT_TRANSLATE_NOOP("fault", "Port unusable"));
    case Headline::NoPorts:
        return say(l, QT_TRANSLATE_NOOP("fault", "No ports"));
    case Headline::NoAnswer:
        return say(l, QT_TRANSLATE_NOOP("fault", "No answer"));
    case Headline::GarbledAnswer:
        return say(l, QT_TRANSLATE_NOOP("fault", "Garbled answer"));
    case Headline::NotABox:
        return say(l, QT_TRANSLATE_NOOP("fault", "Not a box"));
    case Headline::WrongModel:
        // With facts, the model comes from identity_text(), as in "Wrong model: KalvoTovaV1.6";
        // the longer form with the bytes is left to the reason in words().
        return facts == Facts::Without ? say(l, QT_TRANSLATE_NOOP("fault", "Wrong model"))
                                       : say(l, QT_TRANSLATE_NOOP("fault", "Wrong model: %1"))
                                             .arg(firmware::identity_text(f.box_identity));
    case Headline::RefusedImage:
        return say(l, QT_TRANSLATE_NOOP("fault", "Box refused the image"));
    case Headline::CheckFailed:
        return say(l, QT_TRANSLATE_NOOP("fault", "Check failed"));
    case Headline::NotRestarted:
        return say(l, QT_TRANSLATE_NOOP("fault", "Written, did not restart"));
    case Headline::ImageUnusable:
        return say(l, QT_TRANSLATE_NOOP("fault", "Image unusable"));
    case Headline::Stopped:
        return say(l, QT_TRANSLATE_NOOP("fault", "Stopped"));
    case Headline::Abandoned:
        return say(l, QT_TRANSLATE_NOOP("fault", "Abandoned"));
    case Headline::StationOverloaded:
        return say(l, QT_TRANSLATE_NOOP("fault", "Station overloaded"));
    case Headline::StationDied:
        return say(l, QT_TRANSLATE_NOOP("fault", "Station stopped while writing"));
    case Headline::StationFault:
        return say(l, QT_TRANSLATE_NOOP("fault", "Station cannot keep notes"));
    case Headline::CheckInRefused:
        // The line's own reason is added only when facts are wanted: a detail of "on hold" gives
        // "Refused by the line: on hold".
        return facts == Facts::Without
            ? say(l, QT_TRANSLATE_NOOP("fault", "Refused by the line"))
            : say(l, QT_TRANSLATE_NOOP("fault", "Refused by the line: %1")).arg(f.detail.in(l));
    case Headline::FirmwareNotStarted:
        return say(l, QT_TRANSLATE_NOOP("fault", "New firmware did not start"));
    case Headline::LineNotAnswering:
        return say(l, QT_TRANSLATE_NOOP("fault", "The line does not answer"));
    case Headline::Failed:
        // Leaves the switch to share the return below with any value outside the enum, so a
        // headline is never empty.
        break;
    }
    return say(l, QT_TRANSLATE_NOOP("fault", "Failed"));
}

QString action_words(Action action, const Language &l)
{
    switch (action) {
    case Action::SetAside:
        return say(l, QT_TRANSLATE_NOOP("fault", "Set it aside: not for this image"));
    case Action::HoldAside:
        return say(l, QT_TRANSLATE_NOOP("fault", "Set it aside: held by the line"));
    case Action::Repair:
        return say(l, QT_TRANSLATE_NOOP("fault", "Plug it back in here to repair"));
    case Action::PlugInAgain:
        return say(l, QT_TRANSLATE_NOOP("fault", "Plug it in again"));
    case Action::CallTechnician:
        return say(l, QT_TRANSLATE_NOOP("fault", "Call the technician"));
    case Action::LeaveIn:
        return say(l, QT_TRANSLATE_NOOP("fault", "Leave it in"));
    }
    // A value outside the enum gives an empty text here, where headline_words() would fall back to
    // "Failed".
    return QString();
}

} // namespace fault_text::table
