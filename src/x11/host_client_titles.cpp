// The titles of host clients, read once a burst of events has been taken: a program that
// renames its window thousands of times a second costs one question to the server for each
// burst, asked for every renamed window together, not two waits for each change.
#include "host_clients.h"

#include "client_properties.h"

#include <utility>
#include <vector>

namespace x11 {

bool HostClients::readChangedTitles(plat::Machine& machine)
{
    if (retitled_.empty()) return false;
    std::vector<std::pair<xcb_window_t, TitleQuestions>> asked;
    for (xcb_window_t client : retitled_) {
        // A window that went in the same burst has no title to read; the id's next window, taken
        // in since, has its own.
        if (adopted_.contains(client)) asked.emplace_back(client, askTitle(x_, client));
    }
    retitled_.clear();
    for (const auto& [client, questions] : asked) {
        plat::HostWindowChange change;
        change.title = titleFrom(x_, questions);
        machine.changeHostWindow(client, change);
    }
    return !asked.empty();
}

} // namespace x11
