// The loader: program files on the simulated disk, WinExec, and the end of a task.
//
// A program file is a text file whose first line begins with "MZ", followed by key=value lines.
// `builtin=NAME` binds it to a program built into this binary; without it the file describes a
// stand-in (the built-in program "STANDIN" reads the rest); `library=yes` marks a module that is
// loaded but never started.
#pragma once

#include "task.h"

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct ProgramFile {
    std::map<std::string, std::string> keys; // key names in lower case
    std::string value(const std::string& key) const;
};

// nullopt when the text is not a program file.
std::optional<ProgramFile> parseProgramFile(std::string_view contents);

// WinExec from a task (parent), or from the system when parent is null; the new task's
// instance handle, or an error code below 32.
UINT execProgram(std::string_view commandLine, int cmdShow, Task* parent);

// WinExec returns to the task that called it once the new task has started: the caller waits
// until the child first yields or ends.
void awaitStart(Task& parent, Task& child);

// What the machine does when a task's WinMain has returned or the task was ended.
void endTask(Task& task, int exitCode);

} // namespace plat
