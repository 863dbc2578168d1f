// Hand-made desktops for the tests of what the operator sees.
#pragma once

#include "views.h"

#include <string>

namespace cli::testing {

// Defaults give a normal, visible window of 320 by 200, as the rectangle holds left, top, right
// and bottom. Fields not set here keep the defaults of the view.
inline plat::WindowView window(uint16_t handle, std::string module, std::string caption,
                               plat::Rect rect = {10, 10, 330, 210},
                               plat::ShowState state = plat::ShowState::Normal, bool visible = true)
{
    plat::WindowView view;
    view.handle = handle;
    view.module = std::move(module);
    view.caption = std::move(caption);
    view.rect = rect;
    view.state = state;
    view.visible = visible;
    return view;
}

// The module is USER.EXE and not the program that asked, so a search by the program's module
// passes over its message boxes. Text and buttons go into fields of their own, where the dialogs
// in the tests use controls.
inline plat::WindowView messageBox(uint16_t handle, std::string caption, std::string text,
                                   std::vector<std::string> buttons)
{
    plat::WindowView view = window(handle, "C:\\WINDOWS\\SYSTEM\\USER.EXE", std::move(caption));
    view.kind = plat::WindowKind::MessageBox;
    view.waitsForUser = true;
    view.boxText = std::move(text);
    view.buttons = std::move(buttons);
    return view;
}

// The default of -1 is the id Windows gives to static texts that nobody addresses.
inline plat::ControlView control(std::string className, std::string text, int id = -1)
{
    plat::ControlView view;
    view.className = std::move(className);
    view.text = std::move(text);
    view.id = id;
    return view;
}

constexpr const char* kEdit = "C:\\APPS\\EDIT.EXE";
constexpr const char* kProgman = "C:\\WINDOWS\\PROGMAN.EXE";

// Top-most first: a second Edit window above Program Manager, the first Edit window below it.
inline plat::DesktopView twoEditsAroundProgman()
{
    plat::DesktopView desktop;
    // Position alone gives the stacking order. The upper Edit window has the higher handle, so a
    // search by lowest handle would pick the wrong one.
    desktop.windows = {
        window(0x0A30, kEdit, "Edit - B", {40, 40, 360, 240}),
        window(0x0A10, kProgman, "Program Manager", {0, 0, 640, 480}),
        window(0x0A2C, kEdit, "Edit", {4, 440, 40, 476}, plat::ShowState::Minimized),
    };
    return desktop;
}

} // namespace cli::testing
