#pragma once

#include "phrase.h"

#include <QString>

#include <sys/types.h>

// Words for what the system says: an error number's words, a file's kind.
namespace platform {

// errno's words, in the user's language.
QString system_error(int error);
// The same, kept as the system's own words.
inline Phrase system_words(int error)
{
    return Phrase::as_is(system_error(error));
}
// "a directory", "a FIFO", "a device", "a socket", "not a regular file"
Phrase kind_of(mode_t mode);
// The words of the file calls, marked in the context "platform".
inline Phrase said(const char *source)
{
    return Phrase("platform", source);
}

} // namespace platform
