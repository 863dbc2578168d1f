// Fonts: the machine sets text in the system font or in the icon title font (layout's text
// metrics measure both), so a font made is one of those two, chosen by what it asks for.
#include "icon_title.h"
#include "kernel_state.h"
#include "user_state.h"

#include <cstring>

using namespace plat;

namespace {

constexpr char kIconTitleFace[] = "MS Sans Serif";

} // namespace

BOOL WINAPI SystemParametersInfo(UINT action, UINT param, void* value, UINT)
{
    if (action != SPI_GETICONTITLELOGFONT || !value || param < sizeof(LOGFONT)) return FALSE;
    LOGFONT font;
    std::memset(&font, 0, sizeof font);
    font.lfHeight = int16_t(-kIconTitleFontSize);
    font.lfWeight = FW_NORMAL;
    std::strcpy(font.lfFaceName, kIconTitleFace);
    std::memcpy(value, &font, sizeof font);
    return TRUE;
}

HFONT WINAPI CreateFontIndirect(const LOGFONT* font)
{
    UserState& m = userState();
    if (!font) return 0;
    HFONT handle = kernelState().handles.allocate();
    if (!handle) return 0;
    const int height = font->lfHeight < 0 ? -font->lfHeight : font->lfHeight;
    // A regular face no taller than the icon title font's lines is that font.
    m.fonts[handle] = font->lfWeight < FW_BOLD && height <= kIconTitleLineHeight;
    return handle;
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object)
{
    UserState& m = userState();
    Window* window = m.desktop.find(dc);
    if (!window || !m.fonts.count(object)) return 0;
    HFONT previous = window->drawing.font;
    window->drawing.font = object;
    // The system font that a device context starts with has no handle of its own here: selecting
    // it back is selecting 0's stand-in, the object given.
    return previous ? previous : object;
}

BOOL WINAPI DeleteObject(HGDIOBJ object)
{
    UserState& m = userState();
    if (!m.fonts.erase(object)) return FALSE;
    kernelState().handles.release(object);
    return TRUE;
}
