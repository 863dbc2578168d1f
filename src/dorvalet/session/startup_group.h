// The StartUp group of Program Manager: programs that Windows starts by itself at every start,
// after load= and run=, so that the restore leaves them out as it leaves out those two lines.
#ifndef DORVALET_SESSION_STARTUP_GROUP_H
#define DORVALET_SESSION_STARTUP_GROUP_H

#include <stddef.h>

// Appends " PROGRAM" for each item of the StartUp group (the first word of its command line) to
// the list, as long as it fits whole; a missing or broken group adds nothing.
void AppendStartupGroup(char* list, size_t size);

#endif
