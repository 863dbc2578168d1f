// The host's applications as the machine gives them to Program Manager: read once at each boot
// from the host's desktop entries (through the source the host sets on a display), by index.
#include "host_bridge_state.h"
#include "kernel_state.h"
#include "user_state.h"

#include <cstring>

using namespace plat;

namespace {

const HostApplication* applicationAt(int index)
{
    const std::vector<HostApplication>& applications = hostBridgeState().hostApplications;
    return index >= 0 && std::size_t(index) < applications.size() ? &applications[index] : nullptr;
}

// The text whole with its NUL, or false: a part of a title or a command line would name another.
bool copyWhole(const std::string& text, LPSTR buffer, int size)
{
    if (!buffer || size <= 0 || text.size() >= std::size_t(size)) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

int WINAPI GetHostApplicationCount(void)
{
    return int(std::min<std::size_t>(hostBridgeState().hostApplications.size(), 0x7fff));
}

BOOL WINAPI GetHostApplication(int index, LPSTR title, int titleSize, LPSTR commandLine,
                               int commandSize, LPSTR directory, int directorySize)
{
    const HostApplication* application = applicationAt(index);
    return application && copyWhole(application->title, title, titleSize) &&
           copyWhole(application->commandLine, commandLine, commandSize) &&
           copyWhole(application->workingDirectory, directory, directorySize);
}

HICON WINAPI ExtractHostApplicationIcon(HINSTANCE, int index)
{
    KernelState& m = kernelState();
    UserState& user = userState();
    const HostApplication* application = applicationAt(index);
    if (!application || !application->icon) return 0;
    HICON icon = m.handles.allocate();
    if (!icon) return 0;
    user.icons[icon] = *application->icon;
    return icon;
}
