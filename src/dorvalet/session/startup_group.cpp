#include "startup_group.h"

#include "bounded_text.h"
#include "group_file.h"

#include <string.h>
#include <strings.h>

#include <windows.h>

// The group is read once, at the start; it is too large to be copied into every task's
// thread-local data, so it lives once, for the one instance that restores (a second instance is
// refused before it loads anything).
static PROGRAMGROUP startupGroup;

static BOOL ReadGroup(const char* path)
{
    char error[ERROR_TEXT_SIZE];
    return LoadGroupFile(path, &startupGroup, error, sizeof(error));
}

static void AppendProgram(char* list, size_t size, const char* commandLine)
{
    size_t used = strlen(list);
    size_t length = strcspn(commandLine, " ");
    if (length == 0 || used + 1 + length + 1 > size) return;
    list[used] = ' ';
    memcpy(list + used + 1, commandLine, length);
    list[used + 1 + length] = '\0';
}

void AppendStartupGroup(char* list, size_t size)
{
    char name[GROUP_NAME_SIZE];
    char keys[1024];
    char path[80];
    GetPrivateProfileString("Settings", "Startup", "StartUp", name, sizeof(name), "PROGMAN.INI");
    GetPrivateProfileString("Groups", NULL, "", keys, sizeof(keys), "PROGMAN.INI");
    for (const char* key = keys; *key; key += strlen(key) + 1) {
        if (strncasecmp(key, "Group", 5) != 0) continue;
        GetPrivateProfileString("Groups", key, "", path, sizeof(path), "PROGMAN.INI");
        if (!ReadGroup(path) || strcasecmp(startupGroup.name, name) != 0) continue;
        for (int i = 0; i < startupGroup.itemCount; ++i)
            AppendProgram(list, size, startupGroup.items[i].commandLine);
        return;
    }
}
