/*
 * Matches the windows of a desktop view against a name, which is a module, a caption or a handle.
 * Both lookups share one test and walk the windows in the view's order; one gathers all the
 * matches, the other stops at the first.
 */
#include "window_names.h"

namespace cli {

namespace {

bool matches(const plat::WindowView& window, const WindowName& name)
{
    switch (name.kind) {
    // Module names match in any case, captions must be exact.
    case WindowName::Kind::Module: return equalsIgnoringCase(window.module, name.text);
    case WindowName::Kind::Caption: return window.caption == name.text;
    case WindowName::Kind::Handle: return window.handle == name.handle;
    }
    return false;
}

} // namespace

// The pointers lead into desktop, so the view must outlive the result.
std::vector<const plat::WindowView*> windowsNamed(const plat::DesktopView& desktop,
                                                  const WindowName& name)
{
    std::vector<const plat::WindowView*> found;
    for (const plat::WindowView& window : desktop.windows) {
        if (matches(window, name)) found.push_back(&window);
    }
    return found;
}

// When several windows match, the first wins. Without a match, handle keeps its old value and the
// reason is returned.
std::string findWindow(const plat::DesktopView& desktop, const WindowName& name, uint16_t& handle)
{
    for (const plat::WindowView& window : desktop.windows) {
        if (matches(window, name)) {
            handle = window.handle;
            return "";
        }
    }
    return noWindowText(name);
}

std::string noWindowText(const WindowName& name)
{
    switch (name.kind) {
    case WindowName::Kind::Module: return "no window of " + name.text;
    case WindowName::Kind::Caption: return "no window captioned " + describe(name);
    case WindowName::Kind::Handle: return "no window " + describe(name);
    }
    return "";
}

} // namespace cli
