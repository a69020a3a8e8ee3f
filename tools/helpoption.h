#pragma once

// The build tools' command lines: --help and --version print and end the
// tool before it opens a display or writes a file; any other argument that
// begins with '-' is a usage error, never a file name.

#include "version.h"

#include <cstdio>
#include <cstring>

// The exit status when the arguments were handled here, else -1.
inline int help_or_version(int argc, char **argv, const char *usage, const char *what)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: %s\n%s\n", usage, what);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", usage, TOVA_VERSION);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "unknown option '%s'\nusage: %s\n", argv[i], usage);
            return 2;
        }
    }
    return -1;
}
