#include "dorvalet_globals.h"

thread_local DORVALETGLOBALS Globals;
