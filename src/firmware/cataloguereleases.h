#pragma once

#include "phrase.h"

#include <QString>

// The newest signed catalogue a station has used, by the key that signed
// it: an older one put back in place (a rollback to images with known
// faults) is refused unless asked for. Kept in the station's state folder:
// $STATE_DIRECTORY (the service's), else $XDG_STATE_HOME/tovaupdate, else
// ~/.local/state/tovaupdate.
namespace catalogue_releases {

QString state_file();

// When the newest catalogue signed by KEY_ID that was used here was
// signed, in seconds since the epoch; -1 when none was.
qint64 newest_used(const QString &key_id);

// Remembers that one signed by KEY_ID at SIGNED_AT was used, keeping the
// newest. False, with why, when the state folder cannot be written.
bool note_used(const QString &key_id, qint64 signed_at, Phrase *problem);

} // namespace catalogue_releases
