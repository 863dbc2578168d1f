// A window of the machine: what the desktop, the message room and the boxes know of it.
#pragma once

#include "host_display.h"
#include "views.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct Task;
struct WindowClass;

// What a message box or a dialog box holds while it is up.
struct BoxState {
    bool isDialog = false;
    bool modal = false; // its modal loop runs
    bool ended = false;
    int result = 0;
    std::string text;         // message boxes
    int icon = 0;             // MB_ICON* of a message box
    std::vector<int> buttons; // command ids of a message box's buttons, in order
    DLGPROC dialogProc = nullptr;
    HWND focused = 0; // a dialog box's control that takes the keys (0: none)
};

// One thing a window painted, in its client coordinates.
struct PaintOp {
    PaintKind kind = PaintKind::Text;
    Rect rect;
    std::string text;
    UINT format = 0;
    HICON icon = 0;
    uint32_t textColour = 0x000000;
    uint32_t backColour = 0xFFFFFF;
    bool opaque = false;
    bool iconTitleFont = false;
};

// The drawing state of a window's device context.
struct DrawingState {
    uint32_t textColour = 0x000000;
    uint32_t backColour = 0xFFFFFF;
    bool opaque = true;
    HFONT font = 0; // 0: the system font
};

struct Window {
    HWND handle = 0;
    Task* task = nullptr;
    WindowClass* windowClass = nullptr;
    HWND parent = 0; // 0 for a top-level window
    HWND owner = 0;
    DWORD style = 0;
    std::string caption;
    int controlId = 0;
    WNDPROC proc = nullptr;

    Rect normal; // screen coordinates; for a child, relative to its parent's client area
    ShowState state = ShowState::Normal;
    bool visible = false;
    bool enabled = true;
    bool needsPaint = false;
    int iconSlot = -1; // the slot of a minimized window along the bottom of the screen
    bool iconPlaced =
        false; // a minimized window the user dragged: iconLeft, iconTop hold its place
    bool restoreToMaximized = false; // minimized from the maximized state
    int iconLeft = 0;
    int iconTop = 0;
    bool destroying = false;

    HMENU systemMenu = 0;
    std::vector<HWND> children; // in creation order
    std::unique_ptr<BoxState> box;
    HICON controlIcon = 0; // the icon an SS_ICON control shows
    bool checked = false;  // a check box
    // A list box: its lines, the windows they stand for (the Task List's), the selected line.
    std::vector<std::string> listItems;
    std::vector<HWND> listWindows;
    int listSelection = -1;
    HMENU menuBar = 0;
    // Its own scroll bars' ranges and positions, kept while a bar is hidden too; WS_VSCROLL and
    // WS_HSCROLL in the style say which bars show.
    ScrollBarView verticalScroll;
    ScrollBarView horizontalScroll;

    // What the window painted last (between BeginPaint and EndPaint), and what it paints now.
    std::vector<PaintOp> painted;
    std::vector<PaintOp> painting;
    DrawingState drawing;

    // A window of a host program: its X window, and the frame sizes its program allows.
    uint32_t hostClient = 0;
    uint64_t hostConnection = 0; // the display's number for that client's connection; 0: unknown
    SizeLimits limits;
    std::optional<IconImage> hostIcon;
    HostFrameKind hostFrame = HostFrameKind::Sizing; // the frame of a host window
    bool hiddenWithOwner = false; // a host dialog, hidden while its owner is an icon or hidden
    // A host window maximized over the whole screen without a frame, as its program asked; it
    // leaves that state when it is restored to normal.
    bool fullscreen = false;
    bool maximizedBeforeFullscreen = false;
    bool hostModal = false; // a host dialog its owner waits for
    int hostPid = 0;        // the process that made a host window, 0 when unknown
    // A window of a program started hidden that no program has shown, hidden, moved or placed
    // since it came (at this time of the machine's clock): if nobody does within a second, the
    // machine shows it as its program asked (heldShow), so that no window stays hidden for good.
    std::optional<uint64_t> heldSince;
    int heldShow = SW_SHOWNORMAL;
    // When a program other than its own last showed, hid, moved or placed it (the restore): its
    // own program's wishes to come to the top do not undo that placing right away.
    std::optional<uint64_t> placedByAnotherAt;
};

} // namespace plat
