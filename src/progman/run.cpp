// Starting programs: from an item's command line and working directory, or from the Run box.
// WinExec finds a bare name as Windows does (the current directory, the Windows directory, the
// DOS PATH); its errors are told in a box with Windows' words.
#include "progman.h"

#include <stdio.h>
#include <string.h>

static thread_local char runCommand[COMMAND_SIZE];
static thread_local BOOL runMinimized;

static const char* WinExecErrorText(UINT code)
{
    switch (code) {
    case 0:
    case 8:
        return "Insufficient memory to run this application. Quit one or more Windows "
               "applications, and then try again.";
    case 2:
        return "Cannot find file %s (or one of its components). Check to ensure the path and "
               "filename are correct and that all required libraries are available.";
    case 3: return "The specified path is invalid: cannot find %s.";
    case 5: return "Access to %s was denied.";
    case 10: return "%s requires a newer version of Windows.";
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return "Cannot run %s: it is not a valid Windows application.";
    case 16: return "Cannot start more than one copy of %s.";
    }
    return "Cannot run %s.";
}

static void TellStartFailure(HWND owner, const char* commandLine, UINT code)
{
    char program[COMMAND_SIZE];
    int length = 0;
    while (commandLine[length] && commandLine[length] != ' ' && length < COMMAND_SIZE - 1) {
        program[length] = commandLine[length];
        ++length;
    }
    program[length] = '\0';
    // The texts hold one %s at most: the program's name.
    snprintf(textBuffer, sizeof(textBuffer), WinExecErrorText(code), program);
    MessageBox(owner, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
}

// Program Manager goes back to the Windows directory after each start, so that the next program
// inherits a place that does not depend on the one before.
static void ReturnToWindowsDirectory()
{
    char directory[GROUP_PATH_SIZE];
    GetWindowsDirectory(directory, sizeof(directory));
    if (directory[0] >= 'A' && directory[0] <= 'Z') DosSelectDisk(directory[0] - 'A');
    DosChangeDirectory(directory);
}

static BOOL EnterDirectory(HWND owner, const char* directory)
{
    if (directory[0] == '\0') return TRUE;
    char drive = directory[0];
    if (drive >= 'a' && drive <= 'z') drive = (char)(drive - 'a' + 'A');
    BOOL hasDrive = drive >= 'A' && drive <= 'Z' && directory[1] == ':';
    if (hasDrive) DosSelectDisk(drive - 'A');
    if (DosChangeDirectory(directory) == 0) return TRUE;
    ReturnToWindowsDirectory();
    snprintf(textBuffer, sizeof(textBuffer), "The working directory %s is invalid.", directory);
    MessageBox(owner, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL StartCommand(HWND owner, const char* commandLine, const char* directory, BOOL minimized)
{
    while (*commandLine == ' ') ++commandLine;
    if (*commandLine == '\0') return FALSE;
    if (!EnterDirectory(owner, directory)) return FALSE;
    UINT result = WinExec(commandLine, minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    ReturnToWindowsDirectory();
    if (result >= 32) return TRUE;
    TellStartFailure(owner, commandLine, result);
    return FALSE;
}

// Takes a control's text whole into its buffer; a text that does not fit is told, never cut.
BOOL TakeControlText(HWND dialog, int id, char* buffer, int size, const char* what)
{
    char text[512];
    GetDlgItemText(dialog, id, text, sizeof(text));
    if ((int)strlen(text) < size) {
        strcpy(buffer, text);
        return TRUE;
    }
    snprintf(textBuffer, sizeof(textBuffer), "The %s is longer than %d characters.", what,
             size - 1);
    MessageBox(dialog, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

static BOOL TakeRunBox(HWND dialog)
{
    if (!TakeControlText(dialog, IDC_COMMANDLINE, runCommand, sizeof(runCommand), "command line"))
        return FALSE;
    runMinimized = IsDlgButtonChecked(dialog, IDC_RUNMINIMIZED) != 0;
    EndDialog(dialog, TRUE);
    return TRUE;
}

static BOOL CALLBACK RunDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: SetFocus(GetDlgItem(dialog, IDC_COMMANDLINE)); return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK) return TakeRunBox(dialog);
        if (wParam == IDCANCEL) EndDialog(dialog, FALSE);
        return TRUE;
    }
    return FALSE;
}

void ShowRunBox(HWND owner)
{
    runCommand[0] = '\0';
    runMinimized = FALSE;
    FARPROC proc = MakeProcInstance((FARPROC)RunDlgProc, hinstProgman);
    int answer = DialogBox(hinstProgman, "RUNBOX", owner, (DLGPROC)proc);
    FreeProcInstance(proc);
    if (answer == TRUE) StartCommand(owner, runCommand, "", runMinimized);
}
