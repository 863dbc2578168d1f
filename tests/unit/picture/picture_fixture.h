// Hand-made windows of every kind that the pictures draw, as the machine would report them.
#pragma once

#include "message_box_layout.h"
#include "views.h"

#include <string>
#include <vector>

namespace picture::testing {

constexpr uint32_t kOverlappedWindow = 0x00CF0000; // caption, system menu, sizing frame, boxes
constexpr uint32_t kModalBoxStyle = 0x80C80080;    // popup, caption, system menu, modal frame

inline plat::WindowView programWindow(uint16_t handle, std::string caption)
{
    plat::WindowView window;
    window.handle = handle;
    window.module = "C:\\APPS\\EDIT.EXE";
    window.caption = std::move(caption);
    window.visible = true;
    window.rect = {10, 10, 410, 310};
    window.normalRect = window.rect;
    window.style = kOverlappedWindow;
    return window;
}

// A minimized window in the bottom row of icons of a 640 x 480 screen, where the machine puts it.
inline plat::WindowView iconWindow(uint16_t handle, std::string caption, int slot)
{
    plat::WindowView window = programWindow(handle, std::move(caption));
    window.state = plat::ShowState::Minimized;
    window.rect = {21 + 75 * slot, 405, 53 + 75 * slot, 437};
    return window;
}

// A box as the machine makes it: sized to its text and in the middle of a 640 x 480 screen.
inline plat::WindowView messageBox(uint16_t handle, std::string text, int icon,
                                   std::vector<std::string> buttons)
{
    plat::WindowView box = programWindow(handle, "Dorvalet");
    box.kind = plat::WindowKind::MessageBox;
    box.style = kModalBoxStyle;
    box.rect = plat::messageBoxRect(text, icon != 0, buttons, 640, 480);
    box.active = true;
    box.boxText = std::move(text);
    box.boxIcon = icon;
    box.buttons = std::move(buttons);
    return box;
}

inline plat::IconImage solidIcon(uint32_t argb)
{
    return {32, 32, std::vector<uint32_t>(32 * 32, argb)};
}

inline plat::ControlView control(std::string className, std::string text, uint32_t style,
                                 plat::Rect rect)
{
    plat::ControlView view;
    view.className = std::move(className);
    view.text = std::move(text);
    view.style = style;
    view.rect = rect;
    return view;
}

inline plat::WindowView aboutBox(uint16_t handle)
{
    plat::WindowView dialog = programWindow(handle, "About Dorvalet");
    dialog.kind = plat::WindowKind::Dialog;
    dialog.style = kModalBoxStyle;
    dialog.rect = {200, 150, 440, 290};
    dialog.active = true;
    plat::ControlView icon = control("STATIC", "", 0x3, {216, 180, 248, 212});
    icon.icon = solidIcon(0xFF123456);
    dialog.controls = {icon, control("STATIC", "Dorvalet", 0x1, {260, 180, 430, 196}),
                       control("STATIC", "Version 1.0", 0x0, {260, 200, 430, 216}),
                       control("BUTTON", "&OK", 0x1, {290, 250, 350, 274})};
    return dialog;
}

} // namespace picture::testing
