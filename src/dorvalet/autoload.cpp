#include "autoload.h"

#include "bounded_text.h"
#include "dorvalet_globals.h"

#include <string.h>

// The load= line as it is read, changed and written back.
static thread_local char lineBuffer[256];

static void AppendOwnPath()
{
    size_t length = strlen(lineBuffer);
    // A line with no room for the entry is left as it is rather than written back cut.
    if (length + 1 + strlen(Globals.ownModulePath) >= sizeof(lineBuffer)) return;
    lineBuffer[length] = ' ';
    CopyText(lineBuffer + length + 1, sizeof(lineBuffer) - (length + 1), Globals.ownModulePath);
    WriteProfileString("windows", "load", lineBuffer);
}

// Only the occurrence goes: the blanks around it stay.
static void CutOut(char* occurrence)
{
    const char* rest = occurrence + strlen(Globals.ownModulePath);
    memmove(occurrence, rest, strlen(rest) + 1);
    WriteProfileString("windows", "load", lineBuffer);
}

void ToggleAutoload()
{
    // Before the first tick of the restore timer the program's own file name is not known, and an
    // empty name would be found in any line: until then the command is ignored, so that the flag
    // and the load line stay in step.
    if (Globals.ownModulePath[0] == '\0') return;
    GetProfileString("windows", "load", NULL, lineBuffer, sizeof(lineBuffer));
    // A line that fills the buffer may have been cut in the reading, and a cut line is never
    // written back.
    BOOL mayBeCut = strlen(lineBuffer) >= sizeof(lineBuffer) - 1;
    UpperCaseText(lineBuffer);
    Globals.autoload = Globals.autoload == 0 ? 1 : 0;
    char* occurrence = strstr(lineBuffer, Globals.ownModulePath);
    if (mayBeCut) return;
    if (Globals.autoload == 1 && occurrence == NULL) AppendOwnPath();
    if (Globals.autoload == 0 && occurrence != NULL) CutOut(occurrence);
}
