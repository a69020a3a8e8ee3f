#pragma once

#include "options.h"
#include "upgradejob.h"

class StageOutput;

// --identify: what the box on each port says it is, beside the port's USB
// facts and, with images given, the one it would get. Sends the search's
// probe, the boot test and the info request, never anything that changes
// a box: it stays in its loader until it is upgraded or powered again.
// One port, the first box found (the default), or every port (--all).
int run_identify(const Options &options, const UpgradeJob &job, StageOutput &out);
