#include "startup_group.h"

#include "group_list.h"

#include <string.h>

#include <windows.h>

// The group is read once, at the start; it is too large to be copied into every task's
// thread-local data, so it lives once, for the one instance that restores (a second instance is
// refused before it loads anything).
static PROGRAMGROUP startupGroup;

static void AppendProgram(char* list, size_t size, const char* commandLine)
{
    size_t used = strlen(list);
    size_t length = strcspn(commandLine, " ");
    if (length == 0 || used + 1 + length + 1 > size) return;
    list[used] = ' ';
    memcpy(list + used + 1, commandLine, length);
    list[used + 1 + length] = '\0';
}

// Program Manager finds the group by the same rules, so that the two agree on what it starts.
void AppendStartupGroup(char* list, size_t size)
{
    if (!FindStartupGroup(&startupGroup)) return;
    for (int i = 0; i < startupGroup.itemCount; ++i)
        AppendProgram(list, size, startupGroup.items[i].commandLine);
}
