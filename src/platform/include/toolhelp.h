// TOOLHELP: what a Windows 3.1 utility may learn of the tasks that run, beside windows.h.
//
// A task handle is the selector of the task's database. The task database holds the task's
// current drive and directory (kept there while another task runs), and the MS-DOS program
// segment prefix of the task lies wPSPOffset bytes into it, with the command tail that the task
// was started with at offset 80h of the prefix: a count byte, the text (from the blank that
// followed the program's name) and a carriage return. MemoryRead reads any of it.
#ifndef DORVALET_PLATFORM_TOOLHELP_H
#define DORVALET_PLATFORM_TOOLHELP_H

#include <windows.h>

#define MAX_MODULE_NAME 8

typedef struct tagTASKENTRY {
    DWORD dwSize; // sizeof(TASKENTRY), set by the caller
    HTASK hTask;
    HTASK hTaskParent;
    HINSTANCE hInst;
    HMODULE hModule;
    WORD wSS;
    WORD wSP;
    WORD wStackTop;
    WORD wStackMinimum;
    WORD wStackBottom;
    WORD wcEvents;
    HANDLE hQueue;
    char szModule[MAX_MODULE_NAME + 1];
    WORD wPSPOffset; // where the program segment prefix begins in the task database
    HANDLE hNext;
} TASKENTRY, *LPTASKENTRY;

// The offsets of the current drive and directory in a task database: the drive as 80h plus its
// number (0 for A:), 00h when the task has none that MS-DOS could name; the directory from the
// root of that drive, with its first backslash ("\" at the root), NUL-terminated, at most 64
// characters.
#define TDB_CURRENT_DRIVE 0x66
#define TDB_CURRENT_DIRECTORY 0x67
#define TDB_CURRENT_DIRECTORY_SIZE 65
// The command tail in a program segment prefix: the count byte, then at most 126 characters.
#define PSP_COMMAND_TAIL 0x80

// FALSE when the task does not run or dwSize is not sizeof(TASKENTRY).
BOOL WINAPI TaskFindHandle(LPTASKENTRY entry, HTASK task);
// Copies count bytes of the segment from offset into buffer; the number copied, 0 when the
// selector names no segment, fewer when the segment ends first.
DWORD WINAPI MemoryRead(WORD selector, DWORD offset, void* buffer, DWORD count);

#endif
