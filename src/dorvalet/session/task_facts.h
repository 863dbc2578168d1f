// What Dorvalet learns of a window's task besides its module: the command tail it was started
// with and the directory it works in, read through TOOLHELP from the task's database and its
// program segment prefix, as a Windows 3.1 utility reads them.
#ifndef DORVALET_SESSION_TASK_FACTS_H
#define DORVALET_SESSION_TASK_FACTS_H

#include <windows.h>

// The task's command tail without the blanks around it; empty when it has none, or when it
// holds a control character other than the tab, which no profile value can keep.
void GetTaskCommandTail(HWND hwnd, char* tail, int size);

// The task's current drive and directory as a full path ("C:\WORK"); empty when it has none
// that MS-DOS could name.
void GetTaskDirectory(HWND hwnd, char* directory, int size);

// The directory of a program's file, the root when it lies there ("C:\APPS", "C:\"); empty for a
// path without a backslash.
void GetProgramDirectory(const char* path, char* directory, int size);

#endif
