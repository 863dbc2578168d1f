// The restore, once per run, side by side: every recorded program is started hidden with its
// arguments, from the directory it worked in, without waiting for its windows (at most
// MAX_STARTING starts wait at once). At each tick of the restore timer every recorded window
// takes the window of its own start that has come, hidden; once each has its window, or its
// start has waited long enough, all are moved and shown as recorded, in key order. A window that
// comes later, up to a minute after its start, is placed at its record when it comes, below the
// windows recorded above it.
#ifndef DORVALET_SESSION_RELAUNCH_H
#define DORVALET_SESSION_RELAUNCH_H

#include <windows.h>

// Loads the session section; the restore goes on with ContinueRestore.
void BeginRestore();

// One step of the restore, at a tick of the restore timer: TRUE once nothing waits any more.
// *shown becomes the number of windows placed at the step that shows the restored desktop, and
// -1 at every other step.
BOOL ContinueRestore(int* shown);

#endif
