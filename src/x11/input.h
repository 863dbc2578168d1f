// The person's mouse and keys, as Windows 3.1 took them: a click activates and raises, the
// caption drags, the frame sizes, the caption's buttons minimize and maximize, the system-menu
// box and an icon open the system menu, a double click opens an icon, Alt+F4, Alt+Tab and
// Alt+Space, and in a box Enter, Esc and the buttons' letters; a program's menu bar (menu_bar.h)
// and the keys typed into a program or a box (program_keys.h). Each becomes one of the
// operator's actions on the machine.
#pragma once

#include "connection.h"
#include "focus_stealing.h"
#include "frame_set.h"
#include "hit_test.h"
#include "menu_bar.h"
#include "menu_popup.h"

#include "machine.h"

#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <optional>
#include <set>

namespace x11 {

class Input {
  public:
    Input(Connection& x, FrameSet& frames, MenuPopup& menu);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The handlers of the event table for the mouse and the keys.
    void pressed(const xcb_button_press_event_t& event, plat::Machine& machine);
    void released(const xcb_button_release_event_t& event, plat::Machine& machine);
    void moved(const xcb_motion_notify_event_t& event, plat::Machine& machine);
    void keyPressed(const xcb_key_press_event_t& event, plat::Machine& machine);
    // _NET_WM_MOVERESIZE of a host client: a drag of its window begun in the client itself.
    void clientAskedDrag(const xcb_client_message_event_t& message, uint16_t hwnd,
                         plat::Machine& machine);
    // Closes an open menu and forgets a drag whose window went.
    void forget(uint16_t hwnd);
    // A box asks the person: when it has just come, an open menu, which holds the keyboard,
    // closes, and a move or size from a menu that waits for a click ends, so that the box has
    // the keys.
    void boxAsks(uint16_t box);
    // The same for a question of a program, which the machine's menus know nothing of.
    void questionAsks();
    // The person's last click or key, for focus-stealing prevention.
    std::optional<SeenAction> lastAction() const { return lastAction_; }

  private:
    enum class Drag { None, Move, Size, Button, ScrollThumb };
    struct Press {
        Drag drag = Drag::None;
        uint16_t hwnd = 0;
        int startX = 0;
        int startY = 0;
        plat::Rect startRect;
        Edges edges;
        int button = -1;
        bool grabbed = false;    // the window manager holds the pointer for the drag
        int thumbPosition = 0;   // a scroll bar's thumb: the position it was taken at
        bool untilClick = false; // a move from the system menu, which the next click ends
    };
    struct Click {
        uint16_t hwnd = 0;
        uint32_t time = 0;
        int x = 0;
        int y = 0;
    };

    void pressedOnFrame(const xcb_button_press_event_t& event, plat::Machine& machine);
    bool doubleClicked(const plat::WindowView& view, Hit hit, plat::Machine& machine);
    void clicked(const plat::WindowView& view, const HitResult& hit, int x, int y, bool doubleClick,
                 plat::Machine& machine);
    void toggleMaximized(const plat::WindowView& view, plat::Machine& machine);
    void menuPressed(const xcb_button_press_event_t& event, plat::Machine& machine);
    void menuKey(uint32_t keysym, plat::Machine& machine);
    void boxKey(const plat::WindowView& box, uint32_t keysym, plat::Machine& machine);
    void openSystemMenu(uint16_t hwnd, plat::Machine& machine);
    void chooseFromMenu(std::size_t item, plat::Machine& machine);
    void pressBoxButton(const plat::WindowView& box, int index, plat::Machine& machine);
    bool isDoubleClick(uint16_t hwnd, uint32_t time, int x, int y) const;
    void grabGlobalKeys();
    void endPress(const Press& press, int x, int y, plat::Machine& machine);
    void beginMenuDrag(uint16_t hwnd, bool size);
    // Takes the pointer for a drag of the window: where it is, and which buttons are down;
    // nullopt when it could not be taken.
    struct Pointer {
        int x = 0;
        int y = 0;
        uint16_t buttons = 0;
    };
    std::optional<Pointer> takePointer(uint16_t hwnd, uint16_t events);

    Connection& x_;
    FrameSet& frames_;
    MenuPopup& menu_;
    MenuBar bar_{menu_, frames_};
    xcb_key_symbols_t* keySymbols_ = nullptr;
    Press press_;
    Click lastClick_;
    uint32_t menuOpenedAt_ = 0;
    std::optional<SeenAction> lastAction_;
    std::set<uint16_t> askingBoxes_; // the boxes seen asking the person
};

} // namespace x11
