/*
 * Measures a popup menu, places its rows and draws them. Layout and drawing both split each item's
 * raw text through the same label parsing, so the widths measured are those of the text drawn.
 * Drawing relies on the rectangles made by the layout, matched to the items by index.
 */
#include "picture/menu.h"

#include "picture/palette.h"
#include "picture/text_layout.h"

#include <algorithm>

namespace picture {
namespace {

constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 9;
constexpr int kCheckColumn = 18; // the check mark stands in this column at the left
constexpr int kRightMargin = 16;
constexpr int kAcceleratorGap = 24;
constexpr Colour kGrayText{0x808080};

void drawCheckMark(Canvas& canvas, int left, int centreY, Colour colour)
{
    const Point points[] = {{left + 3, centreY},      {left + 5, centreY + 3},
                            {left + 11, centreY - 4}, {left + 11, centreY - 2},
                            {left + 5, centreY + 5},  {left + 3, centreY + 2}};
    canvas.polygon(points, colour);
}

} // namespace

// With no tab, `substr(0, npos)` takes the whole text and the accelerator stays empty.
// "&Open\tCtrl+O" gives "Open" with underline 0 and accelerator "Ctrl+O"; only the part before the
// tab is searched for marks.
MenuLabel menuLabelOf(const std::string& raw)
{
    const std::size_t tab = raw.find('\t');
    const Label label = parseMnemonic(raw.substr(0, tab));
    MenuLabel result{label.text, label.underline, ""};
    if (tab != std::string::npos) result.accelerator = raw.substr(tab + 1);
    return result;
}

MenuLayout layoutMenu(const std::vector<plat::MenuItemView>& items, Point at, int screenWidth,
                      int screenHeight)
{
    int textColumn = 0;
    int acceleratorColumn = 0;
    // Starts at 2 for the border's top and bottom rows: two items around a separator make 2 + 18 +
    // 9 + 18 = 47.
    int height = 2;
    for (const plat::MenuItemView& item : items) {
        if (item.separator) {
            height += kSeparatorHeight;
            continue;
        }
        const MenuLabel label = menuLabelOf(item.text);
        textColumn = std::max(textColumn, textWidth(label.text));
        if (!label.accelerator.empty())
            acceleratorColumn = std::max(acceleratorColumn, textWidth(label.accelerator));
        height += kItemHeight;
    }
    // A widest text of 40 gives 2 + 18 + 40 + 16 = 76; a widest accelerator of 30 adds 24 + 30,
    // making 130.
    int width = 2 + kCheckColumn + textColumn + kRightMargin;
    if (acceleratorColumn) width += kAcceleratorGap + acceleratorColumn;
    // Moves the menu back onto the screen: 130 wide at x 600 on a 640 screen starts at 510. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow, so an
    // oversized menu starts at 0.
    const int left = std::clamp(at.x, 0, std::max(0, screenWidth - width));
    const int top = std::clamp(at.y, 0, std::max(0, screenHeight - height));

    MenuLayout layout{{left, top, left + width, top + height}, {}};
    int y = top + 1;
    for (const plat::MenuItemView& item : items) {
        const int itemHeight = item.separator ? kSeparatorHeight : kItemHeight;
        // Separators get a rectangle too, so that indexes here stay those of `items`.
        layout.items.push_back({left + 1, y, left + width - 1, y + itemHeight});
        y += itemHeight;
    }
    return layout;
}

void drawMenu(Canvas& canvas, const std::vector<plat::MenuItemView>& items,
              const MenuLayout& layout, int highlighted)
{
    canvas.fill(layout.bounds, kWhite);
    canvas.frame(layout.bounds, 1, kBlack);
    for (std::size_t i = 0; i < items.size() && i < layout.items.size(); ++i) {
        const plat::MenuItemView& item = items[i];
        const plat::Rect& r = layout.items[i];
        if (item.separator) {
            const int y = r.top + heightOf(r) / 2;
            canvas.fill({r.left, y, r.right, y + 1}, kBlack);
            continue;
        }
        // A grayed item is not lit even when it is the highlighted one.
        const bool lit = int(i) == highlighted && !item.grayed;
        if (lit) canvas.fill(r, kActiveCaption);
        const Colour colour = item.grayed ? kGrayText : lit ? kWhite : kBlack;
        if (item.checked) drawCheckMark(canvas, r.left, r.top + heightOf(r) / 2, colour);
        const MenuLabel label = menuLabelOf(item.text);
        TextStyle style{colour};
        style.underline = label.underline;
        const int baseline = r.top + (heightOf(r) - kLineHeight) / 2 + kFontAscent;
        canvas.text({r.left + kCheckColumn, baseline}, label.text, style);
        if (!label.accelerator.empty()) {
            TextStyle right{colour};
            right.anchor = Anchor::End;
            canvas.text({r.right - kRightMargin, baseline}, label.accelerator, right);
        }
    }
}

} // namespace picture
