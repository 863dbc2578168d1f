// USER's cursors and icons, and GDI's stock objects. An icon that a program loads is decoded from
// its module's resources and kept under a handle of the machine until it is destroyed.
#include "kernel_state.h"
#include "resources.h"
#include "user_state.h"

using namespace plat;

HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name)
{
    UserState& m = userState();
    if (instance) return 0; // programs here bring no cursors of their own
    if (name == IDC_ARROW) return m.arrowCursor;
    if (name == IDC_WAIT) return m.waitCursor;
    return 0;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor)
{
    UserState& m = userState();
    HCURSOR previous = m.cursor;
    m.cursor = cursor;
    return previous;
}

HICON WINAPI LoadIcon(HINSTANCE instance, LPCSTR name)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    if (!instance) return name == IDI_APPLICATION ? m.applicationIcon : 0;
    Module* module = kernel.modules.byHandle(instance);
    if (!module) return 0;
    std::optional<IconImage> image = decodeIconGroup(module->resources, name);
    if (!image) return 0;
    HICON icon = kernel.handles.allocate();
    if (!icon) return 0;
    m.icons[icon] = std::move(*image);
    return icon;
}

BOOL WINAPI DestroyIcon(HICON icon)
{
    UserState& m = userState();
    const bool known = m.icons.erase(icon) + m.iconsToRead.erase(icon) > 0;
    if (!known) return FALSE;
    kernelState().handles.release(icon);
    return TRUE;
}

HGDIOBJ WINAPI GetStockObject(int object)
{
    UserState& m = userState();
    if (object < 0 || object >= int(std::size(m.stockObjects))) return 0;
    return m.stockObjects[object];
}
