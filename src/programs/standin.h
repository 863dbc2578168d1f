// The stand-in: one generic Windows program that plays every program of the simulated disk
// besides Dorvalet. What it plays (caption, number of windows shown and of windows it keeps
// hidden, the module of its window class, a DOS program's window, an answer to the end of the
// session, Program Manager's part as the shell) it reads from its program file.
#pragma once

#include <windows.h>

int PASCAL StandInMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
