// Program Manager's operations, by the file that holds them.
#ifndef DORVALET_PROGMAN_PROGMAN_H
#define DORVALET_PROGMAN_PROGMAN_H

#include "group_file.h"
#include "progman_state.h"

#include <windows.h>

// winmain.cpp: the entry point, as the host binds it to PROGMAN.EXE.
int PASCAL ProgmanMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
extern const RESOURCEENTRY progmanResources[];

// frame.cpp: the main window.
LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
HMENU BuildMenuBar();

// settings.cpp: PROGMAN.INI.
void ReadSettings();
void LoadGroups();
void SaveAllSettings();

// groups.cpp: the group windows.
LRESULT CALLBACK GroupWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
GROUPWINDOW* GroupOfWindow(HWND hwnd);
GROUPWINDOW* ActiveGroup();
HWND CreateGroupWindow(GROUPWINDOW* group, int index);
void ActivateGroup(GROUPWINDOW* group);
void ActivateNextGroup();
void RememberGroupPlace(GROUPWINDOW* group);
void RefreshGroup(GROUPWINDOW* group);
void LoadItemIcons(GROUPWINDOW* group);
void StartItem(GROUPWINDOW* group, int index);

// group_scroll.cpp: a group's rows and its scroll bar; the main window's scroll bars.
void LayOutGroup(GROUPWINDOW* group);
void ScrollItemIntoView(GROUPWINDOW* group, int index);
LRESULT ScrollGroup(HWND hwnd, WPARAM code, LPARAM lParam);
void UpdateFrameScrollBars();
LRESULT ScrollFrame(HWND hwnd, int bar, WPARAM code, LPARAM lParam);

// arrange.cpp: Cascade, Tile, Arrange Icons.
void CascadeGroups();
void TileGroups();
void ArrangeItems(GROUPWINDOW* group);

// run.cpp: starting programs, the Run box and WinExec's errors.
BOOL StartCommand(HWND owner, const char* commandLine, const char* directory, BOOL minimized);
void ShowRunBox(HWND owner);
BOOL TakeControlText(HWND dialog, int id, char* buffer, int size, const char* what);

// items.cpp: New, Properties and Delete.
void NewItem(HWND owner);
void EditItemProperties(HWND owner);
void DeleteSelectedItem(HWND owner);

// host_apps.cpp: the group of the host's applications, on a display.
void MakeHostApplicationsGroup();

// startup.cpp: the StartUp group, started when Windows starts.
void RunStartupGroup();

// about.cpp
void ShowProgmanAbout(HWND owner);

#endif
