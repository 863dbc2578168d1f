// Start-up: the window class, the main window that lives only as an icon, its system menu and
// the message loop. WinMain itself is declared in program_image.h.
#ifndef DORVALET_SHELL_WINMAIN_H
#define DORVALET_SHELL_WINMAIN_H

void SetUpSystemMenu();

#endif
