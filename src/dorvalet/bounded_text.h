// Bounded text helpers on fixed buffers, shared by the session and the Autoload command.
#ifndef DORVALET_BOUNDED_TEXT_H
#define DORVALET_BOUNDED_TEXT_H

#include <stddef.h>

// Copies from into to, cut to size - 1 characters and always NUL-terminated; returns 1 when the
// whole text fitted, 0 when it was cut.
int CopyText(char* to, size_t size, const char* from);

// Only the letters a to z change: the Windows character set has others that must stay as they
// are.
void UpperCaseText(char* text);

#endif
