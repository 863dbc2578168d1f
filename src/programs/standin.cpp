/*
 * Runs a program whose look and behaviour come from key=value lines in its own program file.
 * StandInMain fills the task's description first, since the caption, the class owner and the
 * window count depend on it, then creates the windows and runs the message loop. The window
 * procedure consults the same description on closing and at the end of the session. Each destroyed
 * window empties its slot in the windows array, and the last one ends the loop.
 */
#include "standin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kClassName[] = "StandIn";

// One description per task: every start reads its own program file.
struct Description {
    char title[128];
    int windows;
    int hidden; // windows opened besides, before the shown ones, and never shown
    char classModule[80];
    BOOL dos;
    BOOL refuseEnd;
    BOOL shell; // plays Program Manager: closing it ends Windows
};

thread_local Description description;
const int kMostWindows = 64;
// Hidden windows take the first slots and the shown ones follow. Each count stops at 64, so both
// together fit the 128 slots. NULL marks a window that was not created or is already destroyed.
thread_local HWND windows[2 * kMostWindows];
thread_local int openWindows;

// The text may be a piece of a line without a terminator, hence the length; what does not fit is
// cut.
void CopyText(char* target, size_t size, const char* text, size_t length)
{
    if (length >= size) length = size - 1;
    memcpy(target, text, length);
    target[length] = '\0';
}

// The result is held to 0 through 64: "90" gives 64, while "-2" or a word gives 0.
int TakeCount(const char* value, size_t valueLength)
{
    char number[16];
    CopyText(number, sizeof number, value, valueLength);
    int count = atoi(number);
    if (count < 0) count = 0;
    if (count > kMostWindows) count = kMostWindows;
    return count;
}

int WindowCount()
{
    return description.windows + description.hidden;
}

// The key runs on into the rest of its line, so its length is compared as well as its letters.
// Unknown keys are ignored, a repeated key overrides the earlier one, and a switch is on only for
// an exact "yes".
void TakeKey(const char* key, size_t keyLength, const char* value, size_t valueLength)
{
    if (keyLength == 5 && strncmp(key, "title", 5) == 0) {
        CopyText(description.title, sizeof description.title, value, valueLength);
    } else if (keyLength == 7 && strncmp(key, "windows", 7) == 0) {
        description.windows = TakeCount(value, valueLength);
    } else if (keyLength == 6 && strncmp(key, "hidden", 6) == 0) {
        description.hidden = TakeCount(value, valueLength);
    } else if (keyLength == 12 && strncmp(key, "class-module", 12) == 0) {
        CopyText(description.classModule, sizeof description.classModule, value, valueLength);
    } else if (keyLength == 3 && strncmp(key, "dos", 3) == 0) {
        description.dos = valueLength == 3 && strncmp(value, "yes", 3) == 0;
    } else if (keyLength == 10 && strncmp(key, "refuse-end", 10) == 0) {
        description.refuseEnd = valueLength == 3 && strncmp(value, "yes", 3) == 0;
    } else if (keyLength == 5 && strncmp(key, "shell", 5) == 0) {
        description.shell = valueLength == 3 && strncmp(value, "yes", 3) == 0;
    }
}

// The caption defaults to the file's name without its directory and extension.
void DefaultTitle(const char* path)
{
    const char* name = strrchr(path, '\\');
    name = name ? name + 1 : path;
    // Sought behind the last backslash, so that a dot in a directory name does not cut the
    // caption.
    const char* dot = strchr(name, '.');
    CopyText(description.title, sizeof description.title, name,
             dot ? size_t(dot - name) : strlen(name));
}

void ReadDescription(HINSTANCE hInstance)
{
    char path[80];
    static thread_local char contents[4096];
    GetModuleFileName(hInstance, path, sizeof path);
    DefaultTitle(path);
    // Set before the file is opened: a file that cannot be read still gives one window with the
    // default caption.
    description.windows = 1;

    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return;
    UINT length = _lread(file, contents, sizeof contents - 1);
    _lclose(file);
    if (length == UINT(-1)) return;
    contents[length] = '\0';

    // The first line is the program header; every other line is key=value.
    char* line = strchr(contents, '\n');
    while (line) {
        ++line;
        char* end = strchr(line, '\n');
        size_t lineLength = end ? size_t(end - line) : strlen(line);
        // For "title=Edit" and its carriage return, 11 characters become 10; the first "=" is at
        // 5, which leaves 10 - 5 - 1 = 4 characters for the value.
        if (lineLength && line[lineLength - 1] == '\r') --lineLength;
        char* equals = (char*)memchr(line, '=', lineLength);
        if (equals)
            TakeKey(line, size_t(equals - line), equals + 1,
                    lineLength - size_t(equals - line) - 1);
        line = end;
    }
}

HINSTANCE ClassOwner(HINSTANCE hInstance)
{
    if (description.dos) {
        // The 13 bytes held back are the length of "\WINOLDAP.MOD": 66 characters at most, these
        // 13 and the terminator fill the 80. A class-module from the file is overwritten.
        GetSystemDirectory(description.classModule, sizeof description.classModule - 13);
        strcat(description.classModule, "\\WINOLDAP.MOD");
    }
    if (!description.classModule[0]) return hInstance;
    HINSTANCE library = LoadLibrary(description.classModule);
    // LoadLibrary reports an error as a value below 32; the program then owns the class itself.
    return library >= 32 ? library : hInstance;
}

LRESULT CALLBACK StandInWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_QUERYENDSESSION: return description.refuseEnd ? 0 : 1;
    case WM_CLOSE:
        // Closing the shell is leaving Windows, which it asks about first; a refusal of another
        // program keeps it running.
        if (description.shell) {
            if (MessageBox(hwnd, "This will end your Windows session.", description.title,
                           MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
                ExitWindows(0, 0);
            return 0;
        }
        // Close in any window's system menu ends the program, all its windows with it.
        for (int i = 0; i < WindowCount(); ++i)
            if (windows[i]) DestroyWindow(windows[i]);
        return 0;
    case WM_DESTROY:
        // DestroyWindow sends this message before it returns; the emptied slot keeps WM_CLOSE from
        // destroying the same window twice.
        for (int i = 0; i < WindowCount(); ++i)
            if (windows[i] == hwnd) windows[i] = NULL;
        if (--openWindows == 0) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// As Notepad shows its document: "Edit - NOTES.TXT". The caption holds what fits of the tail.
void ShowCommandTail(const char* commandLine)
{
    while (*commandLine == ' ' || *commandLine == '\t') ++commandLine;
    if (*commandLine == '\0') return;
    size_t length = strlen(description.title);
    snprintf(description.title + length, sizeof description.title - length, " - %s", commandLine);
}

} // namespace

int PASCAL StandInMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    ReadDescription(hInstance);
    ShowCommandTail(lpCmdLine ? lpCmdLine : "");
    HINSTANCE classOwner = ClassOwner(hInstance);

    WNDCLASS wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = StandInWndProc;
    // CreateWindow below must name the same instance, as the class is registered under it.
    wc.hInstance = classOwner;
    wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kClassName;
    RegisterClass(&wc); // fails harmlessly when an earlier instance registered it

    for (int i = 0; i < WindowCount(); ++i) {
        HWND hwnd = CreateWindow(kClassName, description.title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 320, 200, NULL, NULL, classOwner, NULL);
        if (!hwnd) continue;
        windows[i] = hwnd;
        ++openWindows;
        // With hidden=2 and windows=1, slots 0 and 1 stay hidden and slot 2 is shown.
        if (i < description.hidden) continue;
        ShowWindow(hwnd, nCmdShow);
        UpdateWindow(hwnd);
    }

    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}
