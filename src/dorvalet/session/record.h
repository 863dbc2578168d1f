// The value of one window key, "Win0", "Win1", ...:
//
//   <module file name> <show command> <left> <top> <right> <bottom>[ normal=<l>,<t>,<r>,<b>]
//       [ dir=<directory>][ with=<key number>][ args=<command tail>]
//
// The five numbers are today's: the rectangle is GetWindowRect's, the maximized or the icon's
// one too, so a reader that stops at the fifth number reads what it always read. The fields
// behind them, each only when it has something to bring back and in this order:
// - normal=: where a maximized or minimized window stands when it is restored;
// - dir=: the directory the program worked in, when it is not the program's own; in double
//   quotes when it holds a blank (no DOS path holds a double quote);
// - with=: the number of a lower key whose window the same start of the program opened: the
//   restore starts the program once for both and waits for that start's windows;
// - args=: the program's command tail, to the end of the value.
// A value holds at most 255 characters, as many as loading reads: a field that does not fit is
// left out whole, the command tail first, never cut.
#ifndef DORVALET_SESSION_RECORD_H
#define DORVALET_SESSION_RECORD_H

#include "window_table.h"

#include <windows.h>

// Formats the entry's value into the buffer, size 256 or more.
void FormatWindowValue(const WindowEntry* entry, char* value, int size);

// Reads the fields behind the five numbers into the entry. A field that cannot be read, or
// whose text does not fit the entry, is left out: the program still starts as the five numbers
// say.
void ReadWindowFields(char* cursor, WindowEntry* entry);

#endif
