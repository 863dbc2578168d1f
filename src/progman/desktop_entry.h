// A freedesktop desktop entry (a .desktop file of the host) as a Program Manager item: its Name,
// its Exec with the field codes dropped, its Path, and Terminal=true run in xterm. An entry that
// is no application, or that asks not to be shown (NoDisplay, Hidden, OnlyShowIn: this desktop
// is none of those it names), gives no item.
#ifndef DORVALET_PROGMAN_DESKTOP_ENTRY_H
#define DORVALET_PROGMAN_DESKTOP_ENTRY_H

#include "group_format.h"

#include <windows.h>

// TRUE when the text gives an item that fits whole. A host path (/usr/bin/xcalc) becomes a Z:
// path; a bare program name stays bare, for WinExec to find on the search path.
BOOL ReadDesktopEntry(const char* text, int length, PROGRAMITEM* item);

#endif
