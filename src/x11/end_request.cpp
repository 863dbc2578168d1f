// `dorvalet x11 end`: a message to the machine that manages a display, from any terminal.
#include "connection.h"
#include "display.h"
#include "wm_role.h"

namespace x11 {

bool displayAnswers(const char* displayName)
{
    if (!displayName || !*displayName) return false;
    xcb_connection_t* connection = xcb_connect(displayName, nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

std::string requestEndOfSession(const std::string& displayName)
{
    std::string error;
    std::unique_ptr<Connection> x = Connection::open(displayName, error);
    if (!x) return error;
    const xcb_window_t check = findMachineWindowManager(*x);
    if (!check) return "no Windows session of dorvalet runs on the X display " + displayName;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = check;
    message.type = x->atoms().endSession;
    // With no event mask the message goes to the client that made the window: the machine.
    xcb_send_event(x->xcb(), 0, check, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x->xcb());
    x->roundTrip();
    return "";
}

} // namespace x11
