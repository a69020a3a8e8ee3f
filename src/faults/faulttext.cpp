/*
 * Answers what callers ask about a Failure: its code as text and back, its reason, hint and
 * headline in a language, and the action to take. The wording itself comes from the table
 * functions, to which the language is passed on; what is decided here does not depend on language.
 * Two switches carry those decisions: action() chooses what to do with the box, and headline_of()
 * groups faults under a headline. The formatters at the end give the language tables one common
 * form for bytes, identities, addresses and status values.
 */
#include "faulttext.h"

#include "firmwareimage.h"
#include "tables.h"

namespace fault_text {

// Gives the fixed name of a fault, the same in every language. fault_of_code() finds a fault by
// comparing against these strings, so each must stay unique, and a renamed one no longer reads
// back from text made earlier. None has no name and gives an empty string.
QString code(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return QString();
    case Fault::NoSuchDevice:
        return QStringLiteral("no_such_device");
    case Fault::Busy:
        return QStringLiteral("busy");
    case Fault::NoPermission:
        return QStringLiteral("no_permission");
    case Fault::CannotOpen:
        return QStringLiteral("cannot_open");
    case Fault::NoWorkingFolder:
        return QStringLiteral("no_working_folder");
    case Fault::NameNotUtf8:
        return QStringLiteral("name_not_utf8");
    case Fault::CannotLock:
        return QStringLiteral("cannot_lock");
    case Fault::NoLockFolder:
        return QStringLiteral("no_lock_folder");
    case Fault::LockNameTooLong:
        return QStringLiteral("lock_name_too_long");
    case Fault::LockFileNotWritable:
        return QStringLiteral("lock_file_not_writable");
    case Fault::LockFileNotMade:
        return QStringLiteral("lock_file_not_made");
    case Fault::LineClosed:
        return QStringLiteral("line_closed");
    case Fault::PortStoppedSending:
        return QStringLiteral("port_stopped_sending");
    case Fault::NoPorts:
        return QStringLiteral("no_ports");
    case Fault::NoProbeAnswer:
        return QStringLiteral("no_probe_answer");
    case Fault::NotABox:
        return QStringLiteral("not_a_box");
    case Fault::NoBoxAnswered:
        return QStringLiteral("no_box_answered");
    case Fault::NoReply:
        return QStringLiteral("no_reply");
    case Fault::BadReply:
        return QStringLiteral("bad_reply");
    case Fault::WrongIdentity:
        return QStringLiteral("wrong_identity");
    case Fault::EraseRefused:
        return QStringLiteral("erase_refused");
    case Fault::BlockRefused:
        return QStringLiteral("block_refused");
    case Fault::ChecksumMismatch:
        return QStringLiteral("checksum_mismatch");
    case Fault::NoRestartReply:
        return QStringLiteral("no_restart_reply");
    case Fault::ImageUnreadable:
        return QStringLiteral("image_unreadable");
    case Fault::ImageUnusable:
        return QStringLiteral("image_unusable");
    case Fault::Stopped:
        return QStringLiteral("stopped");
    case Fault::Abandoned:
        return QStringLiteral("abandoned");
    case Fault::NoThread:
        return QStringLiteral("no_thread");
    case Fault::TooFewFiles:
        return QStringLiteral("too_few_files");
    case Fault::StationDied:
        return QStringLiteral("station_died");
    case Fault::FirmwareNotStarted:
        return QStringLiteral("firmware_not_started");
    case Fault::NoteUnwritten:
        return QStringLiteral("note_unwritten");
    case Fault::CheckInRefused:
        return QStringLiteral("check_in_refused");
    case Fault::CheckInUnanswered:
        return QStringLiteral("check_in_unanswered");
    case Fault::Unknown:
        return QStringLiteral("unknown");
    }
    // A value outside the enum gets the name of Fault::Unknown, and so reads back as that.
    return QStringLiteral("unknown");
}

// The reverse of code(), made by trying each fault in turn, so there is no second list to keep in
// step. The match is exact: "busy" gives Fault::Busy, "Busy" gives nothing.
std::optional<Fault> fault_of_code(const QString &code)
{
    // Starts after None, so an empty string matches no fault. The range relies on the enum having
    // no gaps and on Unknown staying last: a fault added after Unknown would not be found.
    for (int value = int(Fault::NoSuchDevice); value <= int(Fault::Unknown); ++value) {
        // The parameter hides the function of the same name, hence the qualified call.
        if (code == fault_text::code(Fault(value)))
            return Fault(value);
    }
    return std::nullopt;
}

// Empty when nothing failed, so a caller can ask without testing first. The table makes reason and
// hint together; this keeps the one and hint() the other.
QString reason(const Failure &failure, const Language &language)
{
    if (!failure.failed())
        return QString();
    return table::words(failure, language).reason;
}

QString hint(const Failure &failure, const Language &language)
{
    if (!failure.failed())
        return QString();
    return table::words(failure, language).hint;
}

// Takes a step and no Failure, so it can name a step while nothing has gone wrong.
QString step(Step step, const Language &language)
{
    return table::step_words(step, language);
}

QString headline(const Failure &failure, const Language &language, Facts facts)
{
    // Needed because headline_of() puts Fault::None under Headline::Failed: without this test a
    // box with no fault could be headed "Failed".
    if (!failure.failed())
        return QString();
    return table::headline_words(failure, facts, language);
}

// The fault decides first; without_firmware counts just for the faults in the last group. It does
// not test failed(): None falls in that last group and, with the flag unset, gives PlugInAgain.
Action action(const Failure &failure)
{
    switch (failure.fault) {
    case Fault::WrongIdentity:
        return Action::SetAside;
    case Fault::CheckInRefused:
        return Action::HoldAside;
    case Fault::CheckInUnanswered:
        return Action::LeaveIn;
    // Causes in the port, the image or the station, along with the unknown one. Plugging the box
    // in again would not cure them, so the technician is called even if the box is without
    // firmware.
    case Fault::Busy:
    case Fault::NoPermission:
    case Fault::CannotOpen:
    case Fault::NoWorkingFolder:
    case Fault::NameNotUtf8:
    case Fault::CannotLock:
    case Fault::NoLockFolder:
    case Fault::LockNameTooLong:
    case Fault::LockFileNotWritable:
    case Fault::LockFileNotMade:
    case Fault::NoPorts:
    case Fault::ImageUnreadable:
    case Fault::ImageUnusable:
    case Fault::NoThread:
    case Fault::TooFewFiles:
    case Fault::NoteUnwritten:
    case Fault::Unknown:
        return Action::CallTechnician;
    // Kept out of the last group so that without_firmware cannot turn it into Repair, since this
    // box is not written again.
    case Fault::FirmwareNotStarted:
        return Action::PlugInAgain;
    // These go on to the choice below: NoReply during the search gives PlugInAgain, while NoReply
    // after the erase began, with without_firmware set, gives Repair.
    case Fault::None:
    case Fault::NoSuchDevice:
    case Fault::LineClosed:
    case Fault::PortStoppedSending:
    case Fault::NoProbeAnswer:
    case Fault::NotABox:
    case Fault::NoBoxAnswered:
    case Fault::NoReply:
    case Fault::BadReply:
    case Fault::EraseRefused:
    case Fault::BlockRefused:
    case Fault::ChecksumMismatch:
    case Fault::NoRestartReply:
    case Fault::Stopped:
    case Fault::Abandoned:
    case Fault::StationDied:
        break;
    }
    // the box itself: whatever went wrong, one without firmware is repaired
    // by upgrading it again, here
    return failure.without_firmware ? Action::Repair : Action::PlugInAgain;
}

// Asks action() with a bare Failure, so the list of such faults is kept in one place. The fault
// alone is enough because the cases that return SetAside or HoldAside look at no other field.
bool set_aside(Fault fault)
{
    const Action said = action(failure_of(fault));
    return said == Action::SetAside || said == Action::HoldAside;
}

QString action_words(Action action, const Language &language)
{
    return table::action_words(action, language);
}

namespace table {
    // Groups faults by what the user would notice, so several codes share a headline and the full
    // reason keeps the detail. Apart from the fault it looks at the step, and that just for a lost
    // line.
    Headline headline_of(const Failure &failure)
    {
        switch (failure.fault) {
        case Fault::None:
        case Fault::Unknown:
            return Headline::Failed;
        case Fault::NoSuchDevice:
            return Headline::Unplugged;
        case Fault::Busy:
            return Headline::PortBusy;
        case Fault::NoPermission:
            return Headline::NoPermission;
        case Fault::CannotOpen:
        case Fault::NoWorkingFolder:
        case Fault::NameNotUtf8:
        case Fault::CannotLock:
        case Fault::NoLockFolder:
        case Fault::LockNameTooLong:
        case Fault::LockFileNotWritable:
        case Fault::LockFileNotMade:
            return Headline::PortUnusable;
        // A line lost in Step::Write gets a headline of its own, as the box may be left half
        // written; in any other step it is a lost connection.
        case Fault::LineClosed:
        case Fault::PortStoppedSending:
            return failure.step == Step::Write ? Headline::UnpluggedWhileWriting
                                               : Headline::ConnectionLost;
        case Fault::NoPorts:
            return Headline::NoPorts;
        // Silence reads the same whether one port, a whole search or a step of the upgrade met it.
        case Fault::NoProbeAnswer:
        case Fault::NoBoxAnswered:
        case Fault::NoReply:
            return Headline::NoAnswer;
        case Fault::BadReply:
            return Headline::GarbledAnswer;
        case Fault::NotABox:
            return Headline::NotABox;
        case Fault::WrongIdentity:
            return Headline::WrongModel;
        case Fault::EraseRefused:
        case Fault::BlockRefused:
            return Headline::RefusedImage;
        case Fault::ChecksumMismatch:
            return Headline::CheckFailed;
        case Fault::NoRestartReply:
            return Headline::NotRestarted;
        case Fault::ImageUnreadable:
        case Fault::ImageUnusable:
            return Headline::ImageUnusable;
        case Fault::Stopped:
            return Headline::Stopped;
        case Fault::Abandoned:
            return Headline::Abandoned;
        case Fault::NoThread:
        case Fault::TooFewFiles:
            return Headline::StationOverloaded;
        case Fault::StationDied:
            return Headline::StationDied;
        case Fault::FirmwareNotStarted:
            return Headline::FirmwareNotStarted;
        case Fault::NoteUnwritten:
            return Headline::StationFault;
        case Fault::CheckInRefused:
            return Headline::CheckInRefused;
        case Fault::CheckInUnanswered:
            return Headline::LineNotAnswering;
        }
        return Headline::Failed;
    }

    // Two lower-case digits a byte with spaces between: the bytes 6 and 31 give "06 1f". No bytes
    // give an empty string.
    QString hex(const QByteArray &bytes)
    {
        return QString::fromLatin1(bytes.toHex(' '));
    }

    // Shows the text and the exact bytes side by side. Both go in by one arg() call, so a "%2"
    // inside the identity text stays as it is.
    QString identity(const QByteArray &bytes)
    {
        return QStringLiteral("'%1' (%2)").arg(firmware::identity_text(bytes), hex(bytes));
    }

    // Padded with zeros to eight digits, the full width of 32 bits: 0x8004180 is shown as
    // "0x08004180".
    QString address(quint32 address)
    {
        return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
    }

    // The cast keeps the low eight bits, so two digits are enough: 5 gives "0x05", and the -1 a
    // Failure starts with gives "0xff".
    QString status(int status)
    {
        return QStringLiteral("0x%1").arg(quint8(status), 2, 16, QLatin1Char('0'));
    }
} // namespace table

} // namespace fault_text
