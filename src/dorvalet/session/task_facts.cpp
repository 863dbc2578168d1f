/*
 * Reads what a window's task was started with and where it works, straight from the task's memory.
 * Both readers empty their result first and fill it only after every check has passed, so the save
 * gets a whole value or an empty string. GetProgramDirectory works on the path alone; the save
 * compares its result with the task's directory by strcmp, so both must have the same form.
 */
#include "task_facts.h"

#include "bounded_text.h"

#include <string.h>
#include <toolhelp.h>

static BOOL FindTaskOfWindow(HWND hwnd, TASKENTRY* entry)
{
    memset(entry, 0, sizeof(*entry));
    entry->dwSize = sizeof(TASKENTRY);
    HTASK task = GetWindowTask(hwnd);
    return task != 0 && TaskFindHandle(entry, task);
}

static BOOL IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

void GetTaskCommandTail(HWND hwnd, char* tail, int size)
{
    tail[0] = '\0';
    TASKENTRY entry;
    // The count byte, at most 126 characters, and the carriage return that ends them.
    unsigned char prefix[128];
    if (!FindTaskOfWindow(hwnd, &entry)) return;
    DWORD read =
        MemoryRead(entry.hTask, entry.wPSPOffset + PSP_COMMAND_TAIL, prefix, sizeof(prefix));
    // A count of 5 needs 6 bytes read, the count byte included; otherwise the tail would take in
    // bytes that never came.
    if (read < 1 || prefix[0] > 126 || prefix[0] + 1u > read) return;
    int start = 1;
    int end = 1 + prefix[0];
    while (start < end && IsBlankOrTab((char)prefix[start])) ++start;
    while (end > start && IsBlankOrTab((char)prefix[end - 1])) --end;
    if (end - start >= size) return;
    for (int i = start; i < end; ++i)
        if (prefix[i] < 0x20 && prefix[i] != '\t') return;
    memcpy(tail, prefix + start, (size_t)(end - start));
    tail[end - start] = '\0';
}

void GetTaskDirectory(HWND hwnd, char* directory, int size)
{
    directory[0] = '\0';
    TASKENTRY entry;
    char current[1 + TDB_CURRENT_DIRECTORY_SIZE];
    if (!FindTaskOfWindow(hwnd, &entry)) return;
    if (MemoryRead(entry.hTask, TDB_CURRENT_DRIVE, current, sizeof(current)) != sizeof(current))
        return;
    unsigned char drive = (unsigned char)current[0];
    current[sizeof(current) - 1] = '\0';
    // Bit 7 must be set, and the other bits number the drive from A: 0x82 gives C.
    if ((drive & 0x80) == 0 || (drive & 0x7F) > 25 || current[1] != '\\') return;
    if ((int)strlen(current + 1) + 2 >= size) return;
    directory[0] = (char)('A' + (drive & 0x7F));
    directory[1] = ':';
    strcpy(directory + 2, current + 1);
}

void GetProgramDirectory(const char* path, char* directory, int size)
{
    if (!CopyText(directory, (size_t)size, path)) {
        directory[0] = '\0';
        return;
    }
    char* slash = strrchr(directory, '\\');
    // The root keeps its backslash: "C:\EDIT.EXE" gives "C:\", while "C:\APPS\EDIT.EXE" gives
    // "C:\APPS".
    if (slash == NULL)
        directory[0] = '\0';
    else if (slash == directory + 2)
        slash[1] = '\0';
    else
        *slash = '\0';
}
