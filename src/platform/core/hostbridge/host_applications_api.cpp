// The host's applications as the machine gives them to Program Manager: read once at each boot
// from the host's desktop entries (through the source the host sets on a display), by index, and
// their icons when they are drawn (through the reader the host sets).
#include "host_bridge_state.h"
#include "kernel_state.h"
#include "user_state.h"

#include <cstring>
#include <thread>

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

// The icon's handle comes at once; its image is read when the icon is first drawn, so that of a
// host with thousands of applications only those that show are read. A file refused on the way
// is told once, in the transcript.
HICON WINAPI ExtractHostApplicationIcon(HINSTANCE, int index)
{
    KernelState& m = kernelState();
    const HostApplication* application = applicationAt(index);
    const Machine::HostIconReader& reader = hostBridgeState().hostIconReader;
    if (!application || application->iconFiles.empty() || !reader) return 0;
    HICON icon = m.handles.allocate();
    if (!icon) return 0;
    userState().iconsToRead[icon] = [files = application->iconFiles, reader, &m] {
        // The image libraries want far more stack than a task's: the reading has a thread of
        // its own, which the task waits for.
        IconReading reading;
        std::thread([&] { reading = reader(files); }).join();
        if (!reading.refusal.empty()) m.say("warning: " + reading.refusal);
        return std::move(reading.icon);
    };
    return icon;
}
