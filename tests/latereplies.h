#pragma once

#include "serialline.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <vector>

class VirtualBox;
struct ReceivedFrame;

// Frames that the program sent again, told apart by why. A virtual box shares
// the machine's processors with the program under test; when its thread was
// held up and a reply left after the read window had closed, the repeat that
// follows is the machine's doing. A real box never is late, so a repeat after
// replies that all left on time is the program's fault.
struct Repeats
{
    QList<qint64> excused; // numbers of the frames sent again after a late reply
    QMap<quint32, int> excused_blocks; // write-block repeats among them, by address
    int excused_restarts = 0;
    QStringList notes; // one line for each excused repeat
    QStringList unexplained; // one line for each repeat after replies that left on time
};

// A repeat is excused when the reply to one of the two frames before it left
// more than window_ms after that frame's first byte, as the line model counts:
// a late reply misses its own window and may spoil the next. Given the
// program's own record of its line (one entry per frame, in the box's
// order), it is excused too when the program's read for one of those two
// frames waited out its whole window and still took less than the reply
// that the box sent in time: the machine held the reply up on its way.
Repeats repeats_of(const VirtualBox &box, int window_ms, const std::vector<LineTime> &program = {});

// The frames the box received, without the excused repeats.
std::vector<ReceivedFrame> frames_without(const VirtualBox &box, const Repeats &repeats);

// The stage lines of a clean upgrade with one more write line for each
// excused repeat of a block.
QStringList stages_with(const Repeats &repeats, int blocks, quint32 first_address);
