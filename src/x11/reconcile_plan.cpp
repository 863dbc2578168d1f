#include "reconcile_plan.h"

#include "icon_title.h"

#include <algorithm>

namespace x11 {
namespace {

bool coveredByOne(const std::vector<plat::Rect>& above, const plat::Rect& r)
{
    return std::any_of(above.begin(), above.end(), [&r](const plat::Rect& a) {
        return a.left <= r.left && a.top <= r.top && a.right >= r.right && a.bottom >= r.bottom;
    });
}

} // namespace

plat::Rect frameBoundsOf(const plat::WindowView& view, int screenHeight)
{
    if (view.state != plat::ShowState::Minimized) return view.rect;
    // An icon's X window holds its title too, which is wider than the icon and stands under it.
    const plat::Rect title = plat::layoutIconTitle(view.rect, view.caption).rect;
    const int bottom = std::max(view.rect.bottom, title.bottom);
    return {
        std::min(view.rect.left, title.left), view.rect.top, std::max(view.rect.right, title.right),
        std::max(view.rect.bottom + 1, std::min(bottom, std::max(screenHeight, view.rect.bottom)))};
}

ReconcilePlan planReconcile(const std::map<uint16_t, FrameNow>& frames,
                            const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                            bool everything)
{
    ReconcilePlan plan;
    std::set<uint16_t> present;
    std::vector<plat::Rect> above; // the shown windows above the one at hand
    for (const plat::WindowView& view : desktop.windows) {
        present.insert(view.handle);
        auto found = frames.find(view.handle);
        const FrameNow now = found == frames.end() ? FrameNow{} : found->second;
        WindowStep step;
        step.hwnd = view.handle;
        step.make = found == frames.end();
        step.bounds = frameBoundsOf(view, desktop.height);
        step.changed = step.make || everything || dirty.contains(view.handle) ||
                       step.bounds != now.bounds || view.visible != now.mapped;
        if (view.visible) {
            // A window that one above it covers whole shows nothing: it is painted once it shows.
            step.paint = (step.changed || !now.drawn) && !coveredByOne(above, step.bounds);
            above.push_back(step.bounds);
        }
        plan.windows.push_back(step);
    }
    for (const auto& [hwnd, now] : frames)
        if (!present.contains(hwnd)) plan.gone.push_back(hwnd);
    return plan;
}

} // namespace x11
