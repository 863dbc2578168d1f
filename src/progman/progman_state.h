// Program Manager's state: one of each per task. The groups it shows are read from PROGMAN.INI
// ([Groups] GroupN=file) and their group files at start, and written back at the end of the
// session when Save Settings on Exit is on.
#ifndef DORVALET_PROGMAN_PROGMAN_STATE_H
#define DORVALET_PROGMAN_PROGMAN_STATE_H

#include "group_list.h"

#include <windows.h>

#define PROGMAN_NAME "Program Manager"
#define PROGMAN_CLASS "Progman"
#define GROUP_CLASS "PMGroup"

// Menu commands. The groups of the Window menu follow IDM_FIRSTGROUP.
const WORD IDM_NEW = 101;
const WORD IDM_OPEN = 102;
const WORD IDM_MOVE = 103;
const WORD IDM_COPY = 104;
const WORD IDM_DELETE = 105;
const WORD IDM_PROPERTIES = 106;
const WORD IDM_RUN = 107;
const WORD IDM_EXIT = 108;
const WORD IDM_AUTOARRANGE = 201;
const WORD IDM_MINONRUN = 202;
const WORD IDM_SAVESETTINGS = 203;
const WORD IDM_CASCADE = 301;
const WORD IDM_TILE = 302;
const WORD IDM_ARRANGE = 303;
const WORD IDM_ABOUT = 401;
const WORD IDM_FIRSTGROUP = 1000;

// Dialog controls.
const int IDC_COMMANDLINE = 10;
const int IDC_RUNMINIMIZED = 11;
const int IDC_DESCRIPTION = 12;
const int IDC_DIRECTORY = 13;

// A group as it stands on the screen: what its file said, where the file is, and its window.
typedef struct tagGROUPWINDOW {
    PROGRAMGROUP group;
    char file[GROUP_PATH_SIZE]; // "" for a group made at start that is never written
    int key;                    // N of its GroupN line in PROGMAN.INI, 0 for none
    HWND hwnd;
    int selected; // the selected item, or -1
    HICON icons[MAX_ITEMS];
    // The items' rows as they were laid out last (item_layout.h): the height of each title in
    // the icon title font, the columns, and the top of each row, the area's height after them.
    int titleHeights[MAX_ITEMS];
    int columns;
    int rowCount;
    int rowTops[MAX_ITEMS + 1];
} GROUPWINDOW;

extern thread_local HINSTANCE hinstProgman;
extern thread_local HWND hwndProgman;
extern thread_local HWND hwndActiveGroup;
extern thread_local HMENU hmenuWindow; // the Window pop-up, which lists the groups
extern thread_local HICON hiconGroup;
extern thread_local HICON hiconProgram;
extern thread_local HFONT hfontIconTitle; // the items' titles are set in it

// The groups are too large to be copied into every task's thread-local data, as each task
// would then carry them: they live once, for the one instance that runs (Program Manager is a
// single-instance program, the shell), and its start clears them.
extern GROUPWINDOW groupWindows[MAX_GROUPS];
extern thread_local int groupCount;

extern thread_local BOOL autoArrange;
extern thread_local BOOL minimizeOnUse;
extern thread_local BOOL saveSettings;

extern thread_local char textBuffer[512];

#endif
