/*
 * Wraps a caption to a fixed width, then fits a background rectangle around the lines kept.
 */
#include "icon_title.h"

#include "text_metrics.h"

namespace plat {

IconTitle layoutIconTitle(const Rect& icon, std::string_view caption)
{
    IconTitle title;
    title.lines = wrapText(caption, kIconTitleMaxWidth, kIconTitleFontSize, false);
    // Cut before measuring, so that dropped lines cannot widen the rectangle.
    if (title.lines.size() > kIconTitleMaxLines) title.lines.resize(kIconTitleMaxLines);
    const int widest = widestLine(title.lines, kIconTitleFontSize, false);
    const int centre = (icon.left + icon.right) / 2;
    const int top = icon.bottom + kIconTitleGap;
    const int height = static_cast<int>(title.lines.size()) * kIconTitleLineHeight + 2;
    // The extra pixel on the right covers the one halving an odd width loses: 41 gives 22 + 23 =
    // 45.
    title.rect = {centre - widest / 2 - 2, top, centre + widest / 2 + 3, top + height};
    return title;
}

} // namespace plat
