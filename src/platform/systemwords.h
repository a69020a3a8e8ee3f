#pragma once

#include <QString>

#include <sys/types.h>

// Words for what the system says, shared by the platform's own files.
namespace platform {

// errno's words, in the user's language.
QString system_error(int error);
// "a directory", "a FIFO", "a device", "a socket", "not a regular file"
QString kind_of(mode_t mode);

} // namespace platform
