// What the operator sees of the machine: plain value snapshots of the desktop, its boxes and
// menus, taken while the machine is idle. Nothing here points back into the machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The point lies within: the left and top edges are inside, the right and bottom outside.
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class ShowState { Normal, Minimized, Maximized };

// What the machine frames a host window as, for what its program asked (host_frame.h).
enum class HostFrameKind : uint8_t {
    Sizing, // a main window: a sizing frame and the caption
    Dialog, // a dialog (WM_TRANSIENT_FOR, a dialog's window type): a dialog frame and the caption
    Border, // a program that draws its own title bar (_MOTIF_WM_HINTS): a thin border, no caption
};

enum class WindowKind { Program, MessageBox, Dialog };

enum class CursorShape { Arrow, Wait, Other };

// An icon decoded to 32-bit pixels, row by row from the top, 0xAARRGGBB; alpha 0 is transparent.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    friend bool operator==(const IconImage&, const IconImage&) = default;
};

// A window's own scroll bar, while it shows: its range and where its thumb stands.
struct ScrollBarView {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    friend bool operator==(const ScrollBarView&, const ScrollBarView&) = default;
};

enum class PaintKind { Icon, Text };

// One thing a child window painted, placed in screen pixels: an icon (nullopt: the generic
// program icon) or a text drawn in a rectangle with DrawText's format.
struct PaintView {
    PaintKind kind = PaintKind::Text;
    Rect rect;
    std::string text;
    uint32_t format = 0;
    std::optional<IconImage> icon;
    uint32_t textColour = 0x000000; // 0xRRGGBB
    uint32_t backColour = 0xFFFFFF;
    bool opaque = false;
    bool iconTitleFont = false; // set in the icon title font, else in the system font
    friend bool operator==(const PaintView&, const PaintView&) = default;
};

// A child window: a control of a dialog box, or a window inside a program's window (such as
// Program Manager's groups), placed in screen pixels.
struct ControlView {
    std::string className; // "BUTTON", "STATIC", "EDIT", ...
    std::string text;
    int id = 0;
    uint32_t style = 0;
    Rect rect;
    std::optional<IconImage> icon; // an SS_ICON static whose icon was found
    uint16_t handle = 0;
    bool visible = true;
    bool checked = false;               // a check box
    bool focused = false;               // the control of a dialog box that takes the keys
    std::vector<std::string> listItems; // a list box, and its selected line (-1: none)
    int listSelection = -1;
    // A window inside a program's window: its show state, whether it is the active one of its
    // parent (the top-most child with a caption, in an active window), and what it painted.
    ShowState state = ShowState::Normal;
    bool active = false;
    std::vector<PaintView> painted;
    // Its own scroll bars, those that show (WS_VSCROLL, WS_HSCROLL in its style).
    std::optional<ScrollBarView> verticalBar;
    std::optional<ScrollBarView> horizontalBar;
    friend bool operator==(const ControlView&, const ControlView&) = default;
};

struct WindowView {
    uint16_t handle = 0;
    std::string module; // full file name of the module that registered the class
    std::string caption;
    ShowState state = ShowState::Normal;
    bool visible = false;
    bool enabled = true;
    bool active = false;
    Rect rect;       // GetWindowRect: the icon's for a minimized window
    Rect normalRect; // where the window goes when it is restored
    uint32_t style = 0;
    uint16_t owner = 0;
    WindowKind kind = WindowKind::Program;
    bool waitsForUser = false; // a box whose modal loop is running

    // Message boxes: the text, the MB_ICON* value (0 for none) and the buttons in order.
    std::string boxText;
    int boxIcon = 0;
    std::vector<std::string> buttons;
    // Dialog boxes: the controls made from the template, in template order; other windows:
    // their child windows, bottom-most first.
    std::vector<ControlView> controls;
    // The titles of the menu bar, in order (empty: none).
    std::vector<std::string> menuBar;
    // The class icon, when the class has one of the program's own.
    std::optional<IconImage> classIcon;
    // A window of a host program on a display: its X window, which the display frames.
    uint32_t hostClient = 0;
    HostFrameKind hostFrame = HostFrameKind::Sizing;
    bool fullscreen = false; // maximized over the whole screen, without its frame
    bool modal = false;      // a host dialog its owner waits for: a click on the owner comes here
    // When another program than its own last showed, hid, moved or placed it (the restore), by
    // the machine's clock; nullopt: never.
    std::optional<uint64_t> placedByAnotherAt;
    // Its own scroll bars, those that show (WS_VSCROLL, WS_HSCROLL in its style).
    std::optional<ScrollBarView> verticalBar;
    std::optional<ScrollBarView> horizontalBar;
    friend bool operator==(const WindowView&, const WindowView&) = default;
};

struct DesktopView {
    int width = 640;
    int height = 480;
    std::vector<WindowView> windows; // top-level windows, top-most first
    CursorShape cursor = CursorShape::Arrow;
    uint32_t timeMs = 0;
};

struct MenuItemView {
    std::string text; // as given to AppendMenu, with any '&' and tab part kept
    uint16_t id = 0;
    bool separator = false;
    bool checked = false;
    bool grayed = false;
};

} // namespace plat
