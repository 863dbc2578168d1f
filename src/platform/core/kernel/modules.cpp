/*
 * Owns the loaded modules, their instance handles and the window classes, and releases them
 * together. A module enters through load; task instances are then added and removed, and removing
 * one passes through releaseIfUnused, which drops the module once nothing keeps it. The lookup
 * maps and the classes hold bare pointers to modules owned by modules_, so whatever destroys a
 * module must also clear those entries.
 */
#include "modules.h"

#include "task.h"

#include <algorithm>

namespace plat {

bool equalFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the ASCII letters a-z are folded, 'q' (113) becoming 'Q' (81); other bytes,
        // accented letters included, must match exactly, whatever the locale.
        char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 32) : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? char(b[i] - 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

std::string upperCased(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return upper;
}

void ModuleTable::reset()
{
    // The handles are read out of the modules, so they are released before the lists are cleared.
    // Module and class pointers taken earlier are dead after this.
    for (auto& module : modules_) {
        handles_.release(module->handle);
        if (module->libraryInstance) handles_.release(module->libraryInstance);
    }
    // Task instances are kept apart from the module's own handles and need a pass of their own.
    for (auto& [instance, owner] : instances_) handles_.release(instance);
    modules_.clear();
    byHandle_.clear();
    byPath_.clear();
    instances_.clear();
    classes_.clear();
}

Module* ModuleTable::load(std::string_view path, LPRESOURCETABLE resources, bool library,
                          bool system)
{
    // A second load of the same path returns the existing module unchanged; the resources and
    // flags passed this time are ignored. A new module has no task and a library count of zero, so
    // releaseIfUnused would free it until the caller adds one or the other.
    if (Module* loaded = byPath(path)) return loaded;
    auto module = std::make_unique<Module>();
    module->handle = handles_.allocate();
    if (!module->handle) return nullptr;
    module->path = upperCased(path);
    module->resources = resources;
    module->library = library;
    module->system = system;
    if (library) {
        module->libraryInstance = handles_.allocate();
        if (!module->libraryInstance) {
            // Nothing has entered the maps yet, so giving back the first handle undoes the load.
            handles_.release(module->handle);
            return nullptr;
        }
    }
    byHandle_[module->handle] = module.get();
    if (module->libraryInstance) byHandle_[module->libraryInstance] = module.get();
    byPath_[module->path] = module.get();
    // Moving the unique_ptr leaves the Module at its address, so the pointers just stored in the
    // maps stay valid, also when the vector grows.
    modules_.push_back(std::move(module));
    return modules_.back().get();
}

Module* ModuleTable::byPath(std::string_view path)
{
    auto found = byPath_.find(upperCased(path));
    return found == byPath_.end() ? nullptr : found->second;
}

Module* ModuleTable::byHandle(WORD handle)
{
    if (handle == 0) return nullptr;
    if (auto module = byHandle_.find(handle); module != byHandle_.end()) return module->second;
    auto found = instances_.find(handle);
    return found == instances_.end() ? nullptr : found->second.first;
}

// Null for a module handle or a library's instance, since only task instances are in instances_.
Task* ModuleTable::taskOf(HINSTANCE instance)
{
    auto found = instances_.find(instance);
    return found == instances_.end() ? nullptr : found->second.second;
}

HINSTANCE ModuleTable::addTaskInstance(Module& module, Task& task)
{
    HINSTANCE instance = handles_.allocate();
    // On failure the module's task list is untouched, so this call does not keep the module
    // loaded.
    if (!instance) return 0;
    instances_[instance] = {&module, &task};
    module.tasks.push_back(&task);
    return instance;
}

void ModuleTable::removeTaskInstance(HINSTANCE instance)
{
    auto found = instances_.find(instance);
    if (found == instances_.end()) return;
    // The pair is copied, so both pointers outlive the erase of the map entry below.
    auto [module, task] = found->second;
    std::erase(module->tasks, task);
    instances_.erase(found);
    handles_.release(instance);
    // This comes last because it may destroy the module. With two tasks of one program, the first
    // removal leaves one in the list and the module stays; the second frees it.
    releaseIfUnused(*module);
}

void ModuleTable::releaseIfUnused(Module& module)
{
    if (module.system || !module.tasks.empty() || module.libraryLoads > 0) return;
    // Classes go first, as they point at the module. The module itself is erased last because its
    // handles and path are the keys for the other erasures.
    std::erase_if(classes_,
                  [&](const auto& windowClass) { return windowClass->module == &module; });
    handles_.release(module.handle);
    byHandle_.erase(module.handle);
    if (module.libraryInstance) {
        handles_.release(module.libraryInstance);
        byHandle_.erase(module.libraryInstance);
    }
    byPath_.erase(module.path);
    std::erase_if(modules_, [&](const auto& candidate) { return candidate.get() == &module; });
}

bool ModuleTable::registerClass(const WNDCLASS& wc, Module& module)
{
    if (!wc.lpszClassName || !wc.lpfnWndProc) return false;
    std::string_view name = wc.lpszClassName;
    // Names clash only within one module and regardless of case; two modules may each register the
    // same name.
    for (auto& windowClass : classes_)
        if (windowClass->module == &module && equalFolded(windowClass->name, name)) return false;
    auto windowClass = std::make_unique<WindowClass>();
    windowClass->name = std::string(name);
    windowClass->wc = wc;
    windowClass->wc.lpszClassName = nullptr; // the caller's string need not outlive the call
    windowClass->wc.lpszMenuName = nullptr;
    windowClass->module = &module;
    windowClass->global = (wc.style & CS_GLOBALCLASS) != 0;
    classes_.push_back(std::move(windowClass));
    return true;
}

bool ModuleTable::unregisterClass(std::string_view name, Module& module)
{
    return std::erase_if(classes_, [&](const auto& windowClass) {
               return windowClass->module == &module && equalFolded(windowClass->name, name);
           }) > 0;
}

// Separate passes make the order of preference independent of the order of registration: a
// module's own "Button" hides a system "BUTTON" registered long before. With a null module the
// first pass finds nothing, as registered classes have an owner.
WindowClass* ModuleTable::findClass(std::string_view name, Module* module)
{
    for (auto& windowClass : classes_)
        if (windowClass->module == module && equalFolded(windowClass->name, name))
            return windowClass.get();
    for (auto& windowClass : classes_)
        if (windowClass->global && equalFolded(windowClass->name, name)) return windowClass.get();
    for (auto& windowClass : classes_)
        if (windowClass->module->system && equalFolded(windowClass->name, name))
            return windowClass.get();
    return nullptr;
}

} // namespace plat
