#include "host_window_style.h"

#include <windows.h>

namespace plat {

uint32_t hostWindowStyle(bool dialog, bool undecorated)
{
    // A window that draws its own title bar still minimizes and maximizes through its own
    // buttons: it keeps those styles, without a caption to show them on.
    if (undecorated)
        return dialog ? WS_POPUP | WS_BORDER | WS_SYSMENU
                      : WS_POPUP | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (dialog) return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return WS_OVERLAPPEDWINDOW;
}

} // namespace plat
