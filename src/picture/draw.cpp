/*
 * Paints from back to front, so that whatever is drawn later covers what came before: the
 * background, then the windows, then the wait cursor. Each visible window goes through
 * drawWindowView, which picks one painter by the window's state and kind and encloses its output
 * in a group labelled with the matching kind.
 */
#include "picture/draw.h"

#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"

#include <algorithm>

namespace picture {
namespace {

struct Painter {
    std::string_view kind;
    void (*draw)(Canvas&, const plat::WindowView&);
};

Painter painterFor(const plat::WindowView& window)
{
    // Tested before the kind, so a minimized dialog or message box is also drawn and labelled as
    // an icon.
    if (window.state == plat::ShowState::Minimized) return {"icon", drawIconicWindow};
    switch (window.kind) {
    case plat::WindowKind::MessageBox: return {"messagebox", drawMessageBox};
    case plat::WindowKind::Dialog: return {"dialog", drawDialogBox};
    case plat::WindowKind::Program: break;
    }
    return {"program", drawProgramWindow};
}

} // namespace

void drawWindowView(Canvas& canvas, const plat::WindowView& window)
{
    const Painter painter = painterFor(window);
    canvas.beginWindow(window.handle, painter.kind, window.caption);
    painter.draw(canvas, window);
    canvas.endGroup();
}

void drawDesktop(Canvas& canvas, const plat::DesktopView& desktop)
{
    // A zero or negative size is raised to 1, so a 0 by 0 desktop still fills 0,0 to 1,1.
    const int width = std::max(desktop.width, 1);
    const int height = std::max(desktop.height, 1);
    canvas.fill({0, 0, width, height}, kDesktop);
    // Reverse iterators rather than std::views::reverse, which clang 14 (the fuzz build) cannot
    // compile with the standard library of g++ 12.
    for (auto window = desktop.windows.rbegin(); window != desktop.windows.rend(); ++window) {
        if (window->visible) drawWindowView(canvas, *window);
    }
    if (desktop.cursor == plat::CursorShape::Wait) {
        canvas.beginGroup("cursor wait");
        drawHourglass(canvas, {width / 2, height / 2});
        canvas.endGroup();
    }
}

} // namespace picture
