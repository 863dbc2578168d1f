// The Autoload command: with Autoload on, the program's own full file name stands in the load=
// line of WIN.INI, so that Windows starts Dorvalet, and with it the restore, at every start.
#ifndef DORVALET_AUTOLOAD_H
#define DORVALET_AUTOLOAD_H

void ToggleAutoload();

#endif
