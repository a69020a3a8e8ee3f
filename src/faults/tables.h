#pragma once

#include "fault.h"
#include "faulttext.h"
#include "step.h"

#include <QString>

// One table per language: a reason and a hint for every fault, and a name
// for every step. Each switch names every code, so a code without words does
// not build.
namespace fault_text::table {

struct Words
{
    QString reason;
    QString hint;
};

Words english(const Failure &failure);
QString english_step(Step step);
QString english_headline(const Failure &failure, Facts facts);
QString english_action(Action action);

Words chinese(const Failure &failure);
QString chinese_step(Step step);
QString chinese_headline(const Failure &failure, Facts facts);
QString chinese_action(Action action);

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
