#include "childprocess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void ChildProcess::setupChildProcess()
{
    // in the child, before its program starts
    prctl(PR_SET_PDEATHSIG, death_signal);
    if (getppid() != pid_t(test))
        _exit(127); // the test ended before the line above
}
