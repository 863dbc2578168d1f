// The operator's side of the machine, shared by the files that implement class Machine.
#pragma once

#include "machine.h"
#include "machine_state.h"

namespace plat {

struct Machine::Impl {
    MachineState state;

    Impl(std::filesystem::path drivesRoot, MachineSettings settings,
         std::vector<BuiltinProgram> builtins, TranscriptSink transcript)
        : state(std::move(drivesRoot), std::move(settings), std::move(builtins),
                std::move(transcript))
    {
        setMachine(&state);
    }
    ~Impl()
    {
        if (machineOrNull() == &state) {
            // The machine is switched off: the tasks end without a word in the transcript.
            state.transcript = nullptr;
            state.scheduler->killAll();
            setMachine(nullptr);
        }
    }

    // Runs the machine until it is idle, going on with an end of session in progress, then
    // makes the profile's changes durable.
    void settle();
    bool advanceEndSession();
    // Every task agreed and every host program has gone: WM_ENDSESSION, and Windows ends.
    void endTheSession();
    void endAtOnce();
    // On the display's rounds while the host programs close; true when the session ended or
    // goes on.
    bool followClosingHostPrograms();
    void finishSession();
    void startFromList(const char* key, int cmdShow);
    Window* topLevel(uint16_t hwnd);
    Outcome userCanReach(uint16_t hwnd, Window*& window);
    Outcome postSystemCommand(uint16_t hwnd, WPARAM command);
    // Tab and Shift+Tab move a dialog box's focus, Space clicks its focused check box; nullopt
    // for any other key.
    std::optional<Outcome> dialogKey(Window& box, std::string_view key);
    // The user's click on a check box of a dialog box: an automatic one changes, and its box is
    // told.
    void clickCheckBoxOf(Window& box, Window& control);
    // A click on a scroll bar of `window` (inside the top-level window `topLevel`): the arrows
    // scroll a line, the shaft a page, the thumb only by a drag. nullopt when the point is on no
    // scroll bar of it (machine_scroll.cpp).
    std::optional<Outcome> clickScrollBar(HWND topLevel, Window& window, int x, int y, bool twice);
    // The user's scroll of a window's bar: one WM_VSCROLL or WM_HSCROLL and its SB_ENDSCROLL.
    void scrollBy(HWND hwnd, int bar, WPARAM code, int position = 0);
};

// The deepest visible child of the window under the screen point, or the window itself.
HWND windowAt(MachineState& m, HWND hwnd, int x, int y);

} // namespace plat
