#pragma once

#include "phrase.h"
#include "portoptions.h"
#include "upgradejob.h"

// What a station writes, read and checked before any port is opened: the
// built-in image, the one file given, or several files, one per model, of
// which each box's identity chooses its own. False, with why, when the
// station cannot start with them.
bool load_job_images(const PortChoice &choice, UpgradeJob *job, Phrase *problem);

// The line's check-in before each erase, and the station and its operator
// as the check-in and the records name them, as the options ask.
void set_check_in(const PortChoice &choice, UpgradeJob *job);
