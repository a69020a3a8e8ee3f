#include "failurestreaks.h"

int FailureStreaks::add(const QString &place, Outcome outcome, Fault fault)
{
    int &streak = streaks[place];
    switch (outcome) {
    case Outcome::Upgraded:
        streak = 0;
        break;
    case Outcome::Failed:
        // the box's own model, the line's hold and an earlier station say
        // nothing of the slot
        if (fault != Fault::WrongIdentity && fault != Fault::StationDied
            && fault != Fault::CheckInRefused)
            ++streak;
        break;
    case Outcome::NoBox: // a silent port: an empty slot, or a box without a loader
    case Outcome::Stopped:
        break;
    }
    return streak;
}
