#pragma once

#include <QString>

#include <sys/types.h>

// Words for what the system says: an error number's words, a file's kind.
namespace platform {

// errno's words, in the user's language.
QString system_error(int error);
// "a directory", "a FIFO", "a device", "a socket", "not a regular file"
QString kind_of(mode_t mode);

} // namespace platform
