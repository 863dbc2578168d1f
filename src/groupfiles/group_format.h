// A group file of this Program Manager: a text file of our own, read and written whole.
//
//     Program Manager group 1
//     Name=Accessories
//     Window=20 20 300 200 normal
//     [Item]
//     Description=Notepad
//     Command=C:\WINDOWS\NOTEPAD.EXE
//     Directory=C:\WINDOWS
//     Minimized=0
//
// The first line names the format and its version. The group's keys come before the first
// [Item]; Name is needed, Window (left, top, right and bottom in Program Manager's client area,
// then normal, minimized or maximized) may be left out. Each [Item] needs Description and
// Command; Directory and Minimized (0 or 1) may be left out. Blank lines and lines that begin
// with ";" are notes. Lines end in CR LF when written; CR LF, LF or CR when read.
//
// Anything else is a broken file: the reader says which line and why, and the program then
// never writes that file back. Nothing is cut to fit: a value too long for its buffer is an
// error too.
#ifndef DORVALET_GROUPFILES_GROUP_FORMAT_H
#define DORVALET_GROUPFILES_GROUP_FORMAT_H

#include <windows.h>

#define GROUP_FILE_HEADER "Program Manager group 1"

// A group on the screen holds up to MAX_ITEMS items, so that the group of the host's
// applications shows the hundreds a machine may have; a group file holds MAX_FILE_ITEMS, which
// its reader's buffer has room for.
const int MAX_ITEMS = 500;
const int MAX_FILE_ITEMS = 100;
const int DESCRIPTION_SIZE = 64;
const int COMMAND_SIZE = 128;
const int DIRECTORY_SIZE = 80;
const int GROUP_NAME_SIZE = 64;
const int ERROR_TEXT_SIZE = 160;

typedef struct tagPROGRAMITEM {
    char description[DESCRIPTION_SIZE];
    char commandLine[COMMAND_SIZE];
    char workingDirectory[DIRECTORY_SIZE];
    BOOL runMinimized;
} PROGRAMITEM;

typedef struct tagPROGRAMGROUP {
    char name[GROUP_NAME_SIZE];
    BOOL hasPlace;   // the file gave a Window line
    RECT place;      // in Program Manager's client area
    int showCommand; // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    int itemCount;
    PROGRAMITEM items[MAX_ITEMS];
} PROGRAMGROUP;

// Fills group from the text (length bytes, which need not end in NUL). TRUE when the file is
// whole; else FALSE and error holds "line N: why".
BOOL ReadGroupText(const char* text, int length, PROGRAMGROUP* group, char* error, int errorSize);

// The text of the group, NUL-terminated; its length, or -1 when it does not fit in size or a
// value holds a line break, which would change the file's lines.
int WriteGroupText(const PROGRAMGROUP* group, char* buffer, int size);

#endif
