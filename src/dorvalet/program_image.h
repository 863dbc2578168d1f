// Dorvalet's program image, for the host that binds it to its program file: the entry point that
// the task's start-up code calls and the resource table that the loader reads.
#ifndef DORVALET_PROGRAM_IMAGE_H
#define DORVALET_PROGRAM_IMAGE_H

#include <windows.h>

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

extern const RESOURCEENTRY dorvaletResources[];

#endif
