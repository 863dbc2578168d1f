#include "load.h"

#include "bounded_text.h"
#include "dorvalet_globals.h"
#include "record.h"
#include "startup_group.h"
#include "window_table.h"

#include <stdio.h>
#include <string.h>

// The load value, the run value and the StartUp group's programs, upper-cased: what Windows
// starts by itself.
static thread_local char startupList[512];
// The value of the window key being read.
static thread_local char valueBuffer[256];

// The start-up list is the load value, one blank and the run value, then the programs of
// Program Manager's StartUp group, upper-cased. A load value that fills the list leaves no room
// for the blank, and then the run value is left out.
static void ReadStartupList()
{
    GetProfileString("windows", "load", NULL, startupList, sizeof(startupList));
    size_t length = strlen(startupList);
    if (length + 2 <= sizeof(startupList)) {
        startupList[length] = ' ';
        startupList[length + 1] = '\0';
        GetProfileString("windows", "run", NULL, startupList + length + 1,
                         (int)(sizeof(startupList) - (length + 1)));
    }
    AppendStartupGroup(startupList, sizeof(startupList));
    UpperCaseText(startupList);
}

// Only an exact "1" switches a setting on, and loading never switches one off.
static void ReadSetting(const char* key, WORD* flag, char* scratch, int scratchSize)
{
    GetProfileString(DORVALET_NAME, key, NULL, scratch, scratchSize);
    if (strcmp(scratch, "1") == 0) *flag = 1;
}

static int16_t ReadDecimal(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    int negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (uint32_t)(*text - '0');
    if (negative) value = 0u - value;
    return (int16_t)(uint16_t)value;
}

int16_t NextNumber(char** cursor)
{
    char* text = *cursor;
    char* space = strchr(text, ' ');
    if (space != NULL) {
        *space = '\0';
        *cursor = space + 1;
    } else {
        *cursor = text + strlen(text);
    }
    return ReadDecimal(text);
}

// Fills the entry from valueBuffer. A value without a file name that fits or without its five
// numbers cannot say which program to start or how to show it, and starting a program that
// then stays hidden would be worse than leaving it out: such a value gives 0.
static BOOL ParseWindowValue(WindowEntry* entry)
{
    char* cursor = strchr(valueBuffer, ' ');
    if (cursor == NULL) return 0;
    *cursor++ = '\0';
    int16_t* fields[5] = {&entry->showCmd, &entry->rect.left, &entry->rect.top, &entry->rect.right,
                          &entry->rect.bottom};
    BOOL complete = 1;
    for (int i = 0; i < 5; ++i) {
        if (*cursor == '\0') complete = 0;
        *fields[i] = NextNumber(&cursor);
    }
    ReadWindowFields(cursor, entry);
    return CopyText(entry->modulePath, sizeof(entry->modulePath), valueBuffer) && complete;
}

// The second and third tests need a file name part behind a backslash, of at most the 13
// characters that the scratch buffer holds; without one, only the first test applies.
static BOOL IsLeftToWindows(const char* modulePath, char* scratch, size_t scratchSize)
{
    if (strstr(startupList, modulePath) != NULL) return 1;
    const char* slash = strrchr(modulePath, '\\');
    if (slash == NULL || !CopyText(scratch, scratchSize, slash + 1)) return 0;
    if (IsStartedBySystem(scratch, startupList, modulePath)) return 1;
    char* dot = strchr(scratch, '.');
    if (dot != NULL) *dot = '\0';
    return IsStartedBySystem(scratch, startupList, modulePath);
}

int16_t LoadSession()
{
    char scratch[14];
    ReadStartupList();
    ReadSetting("Autosave", &Globals.autosave, scratch, sizeof(scratch) - 1);
    ReadSetting("Autoload", &Globals.autoload, scratch, sizeof(scratch) - 1);
    int16_t kept = 0;
    // The number counts every key read, kept or not, so the keys are read without a gap; a
    // dropped entry is overwritten by the next key.
    for (int number = 0; kept < MAX_WINDOWS; ++number) {
        snprintf(scratch, sizeof(scratch), "Win%d", number);
        if (GetProfileString(DORVALET_NAME, scratch, NULL, valueBuffer, sizeof(valueBuffer)) == 0)
            break;
        WindowEntry* entry = &WindowTable[kept];
        if (!ParseWindowValue(entry)) continue;
        entry->keyNumber = (int16_t)number;
        if (IsLeftToWindows(entry->modulePath, scratch, sizeof(scratch))) continue;
        entry->hwnd = HWND_PENDING;
        ++kept;
    }
    return kept;
}

static BOOL IsDelimited(const char* list, const char* at)
{
    return at == list || at[-1] == '=' || at[-1] == ',' || at[-1] == ' ';
}

// A path without a backslash has no directory, so it never lies in the Windows directory.
static BOOL LiesInWindowsDirectory(const char* path)
{
    char directory[PATH_SIZE];
    CopyText(directory, sizeof(directory), path);
    char* slash = strrchr(directory, '\\');
    if (slash == NULL) return 0;
    *slash = '\0';
    char windowsDirectory[PATH_SIZE] = "";
    GetWindowsDirectory(windowsDirectory, sizeof(windowsDirectory) - 1);
    return strcmp(directory, windowsDirectory) == 0;
}

BOOL IsStartedBySystem(const char* name, const char* list, const char* path)
{
    for (const char* at = strstr(list, name); at != NULL; at = strstr(at + 1, name)) {
        if (IsDelimited(list, at) && LiesInWindowsDirectory(path)) return 1;
        // An empty name is found at the end of the list too, and there the search must stop.
        if (*at == '\0') break;
    }
    return 0;
}
