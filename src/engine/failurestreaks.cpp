/*
 * Keeps a count of failures in a row for each place.
 */
#include "failurestreaks.h"

int FailureStreaks::add(const QString &place, Outcome outcome, Fault fault)
{
    int &streak = streaks[place];
    switch (outcome) {
    case Outcome::Upgraded:
        streak = 0;
        break;
    case Outcome::Failed:
    case Outcome::NoBox:
        // These two faults leave the streak as it was, neither raised nor reset.
        if (fault != Fault::WrongIdentity && fault != Fault::StationDied)
            ++streak;
        break;
    case Outcome::Stopped:
        break;
    }
    return streak;
}
