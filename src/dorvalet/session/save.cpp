#include "save.h"

#include "dorvalet_globals.h"
#include "record.h"
#include "task_facts.h"
#include "window_table.h"

#include <stdio.h>
#include <string.h>

// The value of the window key being written.
static thread_local char lineBuffer[256];

// The restore's table, kept aside while a save runs inside the restore (see SaveDesktop).
static thread_local WindowEntry restoreTable[MAX_WINDOWS];

// A query can come while the restore waits in a launch error box, whose modal loop goes on
// delivering messages. The user's answer still counts, so the desktop is captured and saved as
// always; the restore's table is kept aside meanwhile and put back, so that the restore goes on
// with the table that loading made. Nothing between the two copies opens a modal loop.
static void SaveDesktop()
{
    WORD keepRestoreTable = Globals.restoreRunning;
    if (keepRestoreTable) memcpy(restoreTable, WindowTable, sizeof(restoreTable));
    CaptureWindows();
    SaveSession();
    if (keepRestoreTable) memcpy(WindowTable, restoreTable, sizeof(WindowTable));
}

LRESULT AnswerEndOfSession(HWND hwnd)
{
    if (Globals.autosave == 0 &&
        MessageBox(hwnd, "Save this session?", DORVALET_NAME, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return -1;
    // The hourglass stays: Windows is about to end.
    SetCursor(Globals.hcurWait);
    SaveDesktop();
    return -1;
}

// Windows brings back its own boxes and Program Manager by itself, and a DOS session cannot be
// started again from its module's name, so none of their windows is recorded.
static BOOL IsEligible(const char* modulePath)
{
    return modulePath[0] != '\0' && modulePath[0] != ' ' &&
           strstr(modulePath, "\\USER.EXE") == NULL &&
           strstr(modulePath, "\\PROGMAN.EXE") == NULL && strstr(modulePath, ".MOD") == NULL;
}

// A window that the user cannot see is no part of the desktop they saw, and it is not written:
// its key would hold the show command 1 whatever the window was, so the next restore would show
// a window that was never seen, such as one a program keeps hidden for its own use, or one that a
// restore's start opened beyond the recorded ones. The program opens such windows again by itself
// when it starts for a window that is written. Only a save that comes while the restore still
// works through its table writes the windows that the restore holds, hidden until it shows them,
// since they are the desktop being brought back.
static BOOL IsSeen(HWND hwnd)
{
    if (IsWindowVisible(hwnd)) return 1;
    if (Globals.restoreRunning == 0) return 0;
    for (int i = 0; i < MAX_WINDOWS; ++i)
        if (restoreTable[i].hwnd == hwnd) return 1;
    return 0;
}

// Entry 0 is always in use: the capture finds at least the program's own main window.
static int FindLastUsedEntry()
{
    for (int i = 1; i < MAX_WINDOWS; ++i)
        if (WindowTable[i].hwnd == NULL) return i - 1;
    return MAX_WINDOWS - 1;
}

// Maximized wins over minimized when a window says both.
static int ShowCommandOf(HWND hwnd)
{
    int showCmd = SW_SHOWNORMAL;
    if (IsIconic(hwnd)) showCmd = SW_SHOWMINNOACTIVE;
    if (IsZoomed(hwnd)) showCmd = SW_SHOWMAXIMIZED;
    return showCmd;
}

// A window shown normal has its normal rectangle in its five numbers already, and a task that
// works in its program's own directory is started there anyway.
static void ReadWhatComesBack(WindowEntry* record)
{
    record->hasNormalRect = 0;
    record->directory[0] = '\0';
    record->commandTail[0] = '\0';
    // Dorvalet's own window needs nothing beside its five numbers.
    if (IsOwnProgram(record->modulePath)) return;
    WINDOWPLACEMENT placement;
    memset(&placement, 0, sizeof(placement));
    placement.length = sizeof(placement);
    if (record->showCmd != SW_SHOWNORMAL && GetWindowPlacement(record->hwnd, &placement)) {
        record->hasNormalRect = 1;
        record->normalRect = placement.rcNormalPosition;
    }
    char ownDirectory[PATH_SIZE];
    GetProgramDirectory(record->modulePath, ownDirectory, sizeof(ownDirectory));
    GetTaskDirectory(record->hwnd, record->directory, sizeof(record->directory));
    if (strcmp(record->directory, ownDirectory) == 0 || strchr(record->directory, '"') != NULL)
        record->directory[0] = '\0';
    GetTaskCommandTail(record->hwnd, record->commandTail, sizeof(record->commandTail));
}

// Windows that one start of a program opened are recorded with the lowest key among them, so
// that the restore starts the program once for all of them; the lowest is the one a restore
// reaches first.
static int16_t FindKeyOfSameTask(const HTASK* keyTasks, int16_t number)
{
    for (int16_t key = 0; key < number; ++key)
        if (keyTasks[key] != 0 && keyTasks[key] == keyTasks[number]) return key;
    return -1;
}

// The table keeps what the capture put there: the record is made aside. sameStartKey is the
// lower key whose window the same task opened, -1 for none.
static void WriteWindowKey(int16_t number, const WindowEntry* entry, int16_t sameStartKey)
{
    char key[10];
    snprintf(key, sizeof(key), "Win%d", number);
    static thread_local WindowEntry record;
    record = *entry;
    RECT r = {0, 0, 0, 0};
    GetWindowRect(entry->hwnd, &r);
    record.rect = r;
    record.showCmd = (int16_t)ShowCommandOf(entry->hwnd);
    ReadWhatComesBack(&record);
    record.sameStartKey = sameStartKey;
    FormatWindowValue(&record, lineBuffer, sizeof(lineBuffer));
    WriteProfileString(DORVALET_NAME, key, lineBuffer);
}

void SaveSession()
{
    WriteProfileString(DORVALET_NAME, NULL, NULL);
    WriteProfileString(DORVALET_NAME, "Autosave", Globals.autosave ? "1" : "0");
    WriteProfileString(DORVALET_NAME, "Autoload", Globals.autoload ? "1" : "0");
    // From the bottom of the Z-order up: the top-most window gets the highest key, so that the
    // restore starts its program last.
    int16_t count = 0;
    HTASK keyTasks[MAX_WINDOWS];
    for (int i = FindLastUsedEntry(); i >= 0; --i) {
        const WindowEntry* entry = &WindowTable[i];
        if (!IsEligible(entry->modulePath) || !IsSeen(entry->hwnd)) continue;
        keyTasks[count] = GetWindowTask(entry->hwnd);
        WriteWindowKey(count, entry, FindKeyOfSameTask(keyTasks, count));
        ++count;
    }
}
