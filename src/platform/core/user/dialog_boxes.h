// Message boxes and dialog boxes: top-level windows of USER's dialog class, each running a modal
// loop that keeps dispatching its task's messages until the user answers.
#pragma once

#include "modules.h"

#include <windows.h>

#include <string>

namespace plat {

// USER's classes: the dialog class and the controls a dialog template can name.
void registerSystemClasses(Module& user);

// Runs the box until the user answers it, keeping the task's messages flowing meanwhile; its
// result.
int runModalBox(HWND hwnd);

// The Task List, in the calling task (task_list.cpp); its result.
int runTaskList(HWND owner);

// The text of a message box button, by its command id: "OK", "Yes", ...
// A button of the machine's own boxes beside those of MessageBox: the Task List's End Task.
constexpr int kEndTaskButton = 8;
const char* buttonName(int id);
// A message box with these buttons, in the current task; 0 when it cannot be made.
int showMessageBox(HWND owner, const std::string& text, const std::string& caption, int icon,
                   const std::vector<int>& buttons);

} // namespace plat
