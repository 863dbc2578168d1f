// What a program's window holds inside its frame: its menu bar, and its child windows (such as
// Program Manager's groups) with what each of them painted, as Windows 3.1 drew them.
#pragma once

#include "picture/canvas.h"

#include "views.h"

#include <string>
#include <vector>

namespace picture {

constexpr int kMenuBarHeight = 18; // without the line under it

// Where each title of the bar along the top of the client area stands: its text with the gap on
// either side, which is also what a click on the title hits.
std::vector<plat::Rect> layoutMenuBar(const plat::Rect& client,
                                      const std::vector<std::string>& titles);

// The title of the window's menu bar whose pop-up is open, lit as a lit item of a pop-up, over
// the bar that drawProgramWindow drew.
void drawLitMenuTitle(Canvas& canvas, const plat::WindowView& window, std::size_t title);

// The bar along the top of the client area, its titles with their mnemonics; returns the client
// area below it.
plat::Rect drawMenuBar(Canvas& canvas, const plat::Rect& client,
                       const std::vector<std::string>& titles);

// The window's visible children, bottom-most first, cut to its client area: a child with a
// caption in its frame (the active one's caption dark), a minimized one as an icon with its
// title along the bottom of the client area, and each with what it painted.
void drawChildWindows(Canvas& canvas, const plat::WindowView& window, const plat::Rect& client);

// A child with a caption drawn as a window of its own: its frame and caption bar.
plat::WindowView frameOfChild(const plat::ControlView& child);
// Where a child draws: its rectangle, and a minimized one's title under it too.
plat::Rect drawnExtentOf(const plat::ControlView& child);

} // namespace picture
