// Painting: what a window draws between BeginPaint and EndPaint is kept as its picture, which
// the desktop's views hand to whoever draws the screen. A device context is the window itself.
// Also the calls on a window's client area, its parent and the focus.
#include "icon_title.h"
#include "kernel_state.h"
#include "messaging.h"
#include "text_metrics.h"
#include "user_state.h"

#include <algorithm>
#include <cstring>

using namespace plat;

namespace {

Window* windowOf(HWND hwnd)
{
    return userState().desktop.find(hwnd);
}

// COLORREF keeps red in the low byte, while the pictures keep it in the high one. RGB(255, 128, 0)
// is 0x0080FF and becomes 0xFF8000; the top byte of the COLORREF is dropped.
uint32_t rgbOf(COLORREF colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

COLORREF colourRefOf(uint32_t rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

Rect rectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

// Starts a new picture with default colours, font and background mode, so nothing set in an
// earlier painting carries over. The last finished picture stays in painted until EndPaint. The
// update rectangle is always the whole client area.
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint)
{
    Window* window = windowOf(hwnd);
    if (!window || !paint) return 0;
    // Validated before drawing starts, so that an InvalidateRect made during the painting marks
    // the window afresh and is not lost.
    userState().desktop.validate(hwnd);
    window->painting.clear();
    window->drawing = DrawingState{};
    std::memset(paint, 0, sizeof *paint);
    paint->hdc = hwnd;
    paint->fErase = TRUE;
    GetClientRect(hwnd, &paint->rcPaint);
    return hwnd;
}

void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT*)
{
    Window* window = windowOf(hwnd);
    if (!window) return;
    // The new picture replaces the old one in a single step. A moved-from container has no
    // promised content, so painting is then emptied explicitly.
    window->painted = std::move(window->painting);
    window->painting.clear();
    userState().desktop.touch(hwnd);
}

// The rectangle and the erase flag are ignored: the whole window is marked. Hidden windows are
// left unmarked. The owning task is woken because it may be blocked in getMessage, which turns the
// mark into WM_PAINT.
void WINAPI InvalidateRect(HWND hwnd, const RECT*, BOOL)
{
    Window* window = windowOf(hwnd);
    if (!window || !window->visible) return;
    // Showing a shown window again marks it for painting and changes nothing else.
    userState().desktop.markForPainting(hwnd);
    if (window->task) kernelState().scheduler->markMayRun(*window->task);
}

// An icon whose image is read when it is first drawn is read now, once.
static void readIconToDraw(UserState& m, HICON icon)
{
    const auto toRead = m.iconsToRead.find(icon);
    if (toRead == m.iconsToRead.end()) return;
    // The reader is moved out and its entry erased before it runs, so it runs at most once. If it
    // yields no image, m.icons is left as it was and no later draw tries again.
    const std::function<std::optional<IconImage>()> read = std::move(toRead->second);
    m.iconsToRead.erase(toRead);
    if (std::optional<IconImage> image = read()) m.icons[icon] = std::move(*image);
}

BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon)
{
    Window* window = windowOf(dc);
    if (!window || !icon) return FALSE;
    readIconToDraw(userState(), icon);
    PaintOp op;
    op.kind = PaintKind::Icon;
    op.rect = {x, y, x + 32, y + 32};
    op.icon = icon;
    window->painting.push_back(op);
    return TRUE;
}

// Lines are set in the font the device context holds: a word-broken text is wrapped to the
// rectangle's width.
int WINAPI DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    Window* window = windowOf(dc);
    if (!window || !text || !rect) return 0;
    const UserState& m = userState();
    const auto font = m.fonts.find(window->drawing.font);
    const bool iconTitle = font != m.fonts.end() && font->second;
    const int size = iconTitle ? kIconTitleFontSize : kSystemFontSize;
    const int lineHeight = iconTitle ? kIconTitleLineHeight : kSystemLineHeight;
    // A negative count means the text ends at its null character; otherwise exactly count
    // characters are taken.
    std::string_view whole(text, count < 0 ? std::strlen(text) : std::size_t(count));
    // An empty or inverted rectangle still gives wrapText a width of at least 1.
    int width = std::max(1, rect->right - rect->left);
    std::vector<std::string> lines;
    if (format & DT_WORDBREAK)
        lines = wrapText(whole, width, size, !iconTitle);
    else
        lines.push_back(std::string(whole));
    int height = int(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int widest = widestLine(lines, size, !iconTitle);
        if (format & DT_CENTER) {
            // Centred text shrinks or grows around the middle of the given rectangle. With left
            // 10, right 110 and a widest line of 40, the centre is 60 and the result runs from 40
            // to 80.
            int centre = (rect->left + rect->right) / 2;
            rect->left = int16_t(centre - widest / 2);
            rect->right = int16_t(rect->left + widest);
        } else {
            rect->right = int16_t(rect->left + widest);
        }
        rect->bottom = int16_t(rect->top + height);
        return height;
    }
    PaintOp op;
    op.kind = PaintKind::Text;
    op.rect = rectOf(*rect);
    // The whole text is kept with its format, not the wrapped lines, so whoever draws the picture
    // has to break it by the same rules.
    op.text = std::string(whole);
    op.format = format;
    op.textColour = window->drawing.textColour;
    op.backColour = window->drawing.backColour;
    op.opaque = window->drawing.opaque;
    op.iconTitleFont = iconTitle;
    window->painting.push_back(op);
    return height;
}

namespace {

// Sets one colour of the window's drawing state and gives the one it had.
COLORREF setColour(HDC dc, COLORREF colour, uint32_t DrawingState::*which)
{
    Window* window = windowOf(dc);
    if (!window) return 0;
    COLORREF previous = colourRefOf(window->drawing.*which);
    window->drawing.*which = rgbOf(colour);
    return previous;
}

} // namespace

COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour)
{
    return setColour(dc, colour, &DrawingState::textColour);
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour)
{
    return setColour(dc, colour, &DrawingState::backColour);
}

int WINAPI SetBkMode(HDC dc, int mode)
{
    Window* window = windowOf(dc);
    // 0 is neither OPAQUE nor TRANSPARENT, so a caller can tell a refusal from a previous mode.
    if (!window || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int previous = window->drawing.opaque ? OPAQUE : TRANSPARENT;
    window->drawing.opaque = mode == OPAQUE;
    return previous;
}

// The colours of the Windows 3.1 default scheme.
DWORD WINAPI GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    }
    // Every index not listed above gets the same light grey.
    return RGB(192, 192, 192);
}

// The result starts at 0, 0 and holds only the size: a client area from 20, 40 to 320, 240 gives
// 0, 0, 300, 200. An unknown window gives an empty rectangle.
void WINAPI GetClientRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return;
    Window* window = windowOf(hwnd);
    Rect client = window ? userState().desktop.clientRect(*window) : Rect{};
    *rect = RECT{0, 0, int16_t(client.right - client.left), int16_t(client.bottom - client.top)};
}

void WINAPI ClientToScreen(HWND hwnd, POINT* point)
{
    Window* window = windowOf(hwnd);
    if (!window || !point) return;
    Rect client = userState().desktop.clientRect(*window);
    point->x = int16_t(point->x + client.left);
    point->y = int16_t(point->y + client.top);
}

void WINAPI ScreenToClient(HWND hwnd, POINT* point)
{
    Window* window = windowOf(hwnd);
    if (!window || !point) return;
    Rect client = userState().desktop.clientRect(*window);
    point->x = int16_t(point->x - client.left);
    point->y = int16_t(point->y - client.top);
}

// A window without a parent reports its owner, so the result need not be a window that contains
// it.
HWND WINAPI GetParent(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    if (!window) return 0;
    return window->parent ? window->parent : window->owner;
}

HWND WINAPI BringWindowToTop(HWND hwnd)
{
    Window* window = windowOf(hwnd);
    if (!window) return 0;
    // A child is raised by raiseChild, while a window without a parent is activated instead.
    if (window->parent)
        userState().desktop.raiseChild(hwnd);
    else
        userState().desktop.activate(hwnd);
    return hwnd;
}

// Returns the earlier focus, or 0 without changing anything if the new window is unknown. Passing
// 0 takes the focus away from every window.
HWND WINAPI SetFocus(HWND hwnd)
{
    UserState& m = userState();
    HWND previous = m.focus;
    if (hwnd && !windowOf(hwnd)) return 0;
    if (previous == hwnd) return previous;
    // Stored before the messages go out, so a procedure that calls GetFocus while handling
    // WM_KILLFOCUS already sees the new window.
    m.focus = hwnd;
    if (previous && windowOf(previous)) sendMessage(previous, WM_KILLFOCUS, hwnd, 0);
    // Looked up again, because the procedure that handled WM_KILLFOCUS may have destroyed the
    // window.
    if (hwnd && windowOf(hwnd)) sendMessage(hwnd, WM_SETFOCUS, previous, 0);
    return previous;
}

HWND WINAPI GetFocus(void)
{
    UserState& m = userState();
    // The stored handle can outlive its window; 0 is then given in its place.
    return windowOf(m.focus) ? m.focus : 0;
}

int16_t WINAPI GetKeyState(int virtualKey)
{
    // Only the Control key is tracked. The high bit means held down, which makes the result
    // negative; other keys read as up.
    return virtualKey == VK_CONTROL && userState().controlDown ? int16_t(0x8000) : 0;
}
