// The windows that host programs show while they close at the end of the session: an editor
// answers WM_DELETE_WINDOW with its own "Save changes?". Such a window is the program's question
// to the person: it comes on top with the keyboard when it maps, and the end of the session waits
// while one shows (plat::HostDisplay::showsQuestion). A program is its X client: every window it
// makes carries its client's resource base.
#pragma once

#include "connection.h"

#include <map>
#include <set>

namespace x11 {

class ClosingQuestions {
  public:
    explicit ClosingQuestions(Connection& x);

    // The program of this window was asked to close.
    void asked(xcb_window_t window);
    // A window that asked to be mapped: true when it is the question of a program that was asked
    // to close.
    bool mapped(xcb_window_t window);
    // A question the machine does not frame: once mapped, it comes above every window with the
    // keys (ICCCM's WM_TAKE_FOCUS too, for a program that moves the focus itself).
    void giveKeyboard(xcb_window_t question);
    void gone(xcb_window_t window); // unmapped
    // Once the last window asked of a program has gone, the server may give its resource base
    // to a program to come.
    void destroyed(xcb_window_t window);
    // True while the program of this window shows a question.
    bool showing(xcb_window_t window) const;
    // True once after a question came (mapped) since the last time it was asked.
    bool takeCame();

  private:
    uint32_t clientOf(xcb_window_t window) const { return window & ~resourceMask_; }

    Connection& x_;
    uint32_t resourceMask_ = 0;
    std::map<uint32_t, std::set<xcb_window_t>> asked_; // by client: its windows asked to close
    std::map<xcb_window_t, uint32_t> shown_;           // each question shown, with its client
    bool came_ = false;
};

} // namespace x11
