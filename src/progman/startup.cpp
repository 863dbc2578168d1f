// The StartUp group: its items are started when Windows starts, after the programs of load= and
// run=, which the machine starts before the shell.
#include "progman.h"

#include <string.h>
#include <strings.h>

void RunStartupGroup()
{
    char name[GROUP_NAME_SIZE];
    GetPrivateProfileString("Settings", "Startup", STARTUP_GROUP_NAME, name, sizeof(name),
                            PROGMAN_INI);
    for (int i = 0; i < groupCount; ++i) {
        GROUPWINDOW* group = &groupWindows[i];
        if (strcasecmp(group->group.name, name) != 0) continue;
        for (int item = 0; item < group->group.itemCount; ++item) {
            const PROGRAMITEM* entry = &group->group.items[item];
            StartCommand(hwndProgman, entry->commandLine, entry->workingDirectory,
                         entry->runMinimized);
        }
        return;
    }
}
