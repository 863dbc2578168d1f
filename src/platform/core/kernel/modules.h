// Modules, their instances and the window classes they register.
//
// A module is a program or library file loaded into the machine, named by its full DOS path in
// upper case. A program module has one instance per running task; a library has one instance of
// its own. Window classes belong to the module that registered them and go with it.
#pragma once

#include "handles.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

struct Task;

struct Module {
    HMODULE handle = 0;
    std::string path;
    LPRESOURCETABLE resources = nullptr;
    bool library = false;
    bool system = false;  // loaded by the machine itself, never freed
    int libraryLoads = 0; // LoadLibrary calls not yet freed
    HINSTANCE libraryInstance = 0;
    std::vector<Task*> tasks; // running instances, in the order they started
};

struct WindowClass {
    std::string name; // as registered
    WNDCLASS wc{};
    Module* module = nullptr;
    bool global = false;
};

class ModuleTable {
  public:
    explicit ModuleTable(HandleAllocator& handles) : handles_(handles) {}

    void reset();
    // The module of that file, loaded first if need be; nullptr when no handle is free for it.
    Module* load(std::string_view path, LPRESOURCETABLE resources, bool library, bool system);
    Module* byPath(std::string_view path);
    // A module handle or an instance handle (of a task or a library) names its module.
    Module* byHandle(WORD handle);
    Task* taskOf(HINSTANCE instance);
    HINSTANCE addTaskInstance(Module& module, Task& task); // 0 when no handle is free
    void removeTaskInstance(HINSTANCE instance);
    // Frees a module that no task and no library load keeps; its classes go with it.
    void releaseIfUnused(Module& module);

    // Window classes.
    bool registerClass(const WNDCLASS& wc, Module& module);
    bool unregisterClass(std::string_view name, Module& module);
    // The class a window of this module would be made from: the module's own, then global
    // classes, then the system's.
    WindowClass* findClass(std::string_view name, Module* module);

  private:
    HandleAllocator& handles_;
    std::vector<std::unique_ptr<Module>> modules_;
    // The modules by their handles (and library instances) and by their paths, upper case, so
    // that finding one does not grow with the number of programs.
    std::unordered_map<WORD, Module*> byHandle_;
    std::unordered_map<std::string, Module*> byPath_;
    std::map<HINSTANCE, std::pair<Module*, Task*>> instances_;
    std::vector<std::unique_ptr<WindowClass>> classes_;
};

bool equalFolded(std::string_view a, std::string_view b); // A-Z compared without regard to case
std::string upperCased(std::string_view text);            // a-z become A-Z, nothing else

} // namespace plat
