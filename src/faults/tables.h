#pragma once

#include "fault.h"
#include "faulttext.h"
#include "step.h"

#include <QString>

class Language;

// The one table, in English, each text marked for the translators: a reason
// and a hint for every fault, and a name for every step, in the language
// asked for. Each switch names every code, so a code without words does not
// build.
namespace fault_text::table {

struct Words
{
    QString reason;
    QString hint;
};

Words words(const Failure &failure, const Language &language);
QString step_words(Step step, const Language &language);
QString headline_words(const Failure &failure, Facts facts, const Language &language);
QString action_words(Action action, const Language &language);

// How the operator's headline sorts the faults, alike in every language.
enum class Headline {
    Unplugged,
    UnpluggedWhileWriting,
    ConnectionLost,
    PortBusy,
    NoPermission,
    PortUnusable,
    NoPorts,
    NoAnswer,
    GarbledAnswer,
    NotABox,
    WrongModel, // with the model the box reported
    RefusedImage,
    CheckFailed,
    NotRestarted,
    ImageUnusable,
    Stopped,
    Abandoned,
    StationOverloaded,
    StationDied,
    FirmwareNotStarted,
    StationFault,
    CheckInRefused, // with the line's reason
    LineNotAnswering,
    Failed,
};
Headline headline_of(const Failure &failure);

// Facts as the tables show them, alike in every language.
QString hex(const QByteArray &bytes); // "a5 21 07"
QString identity(const QByteArray &bytes); // 'IDENT-0123456' (49 44 ...)
QString address(quint32 address); // 0x08004180
QString status(int status); // 0x02

} // namespace fault_text::table
