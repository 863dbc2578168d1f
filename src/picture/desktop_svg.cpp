/*
 * Renders a desktop view as SVG text, on a canvas at least one pixel wide and high.
 */
#include "picture/desktop_svg.h"

#include "picture/draw.h"
#include "picture/svg_canvas.h"

#include <algorithm>

namespace picture {

std::string renderDesktopSvg(const plat::DesktopView& desktop)
{
    picture::SvgCanvas canvas(std::max(desktop.width, 1), std::max(desktop.height, 1));
    picture::drawDesktop(canvas, desktop);
    return canvas.finish();
}

} // namespace picture
