// The StartUp group: its items are started when Windows starts, after the programs of load= and
// run=, which the machine starts before the shell. It is found in PROGMAN.INI's list by the same
// rules by which Dorvalet leaves its programs out of the restore.
#include "progman.h"

// Too large to be copied into every task's thread-local data; Program Manager is a
// single-instance program, and the group is read and used at once.
static PROGRAMGROUP startupGroup;

void RunStartupGroup()
{
    if (!FindStartupGroup(&startupGroup)) return;
    for (int item = 0; item < startupGroup.itemCount; ++item) {
        const PROGRAMITEM* entry = &startupGroup.items[item];
        StartCommand(hwndProgman, entry->commandLine, entry->workingDirectory, entry->runMinimized);
    }
}
