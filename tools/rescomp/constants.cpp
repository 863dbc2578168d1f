/*
 * Answers two lookups from fixed tables: a constant's name gives its value, and a control keyword
 * gives its class, default style and text rules. Constants must match in case, while control
 * keywords match in any case. An unknown name gives an empty result instead of an error, so the
 * caller has to test for it. A ControlKind pointer leads into static data and is not to be freed.
 */
#include "constants.h"

#include <cstring>
#include <strings.h>
#include <windows.h>

namespace rescomp {

namespace {

struct NamedConstant {
    const char* name;
    uint32_t value;
};

// Each name is written once: # takes it as spelled, before macro expansion, while the cast takes
// its value from the Windows header. The cast also lets constants of signed types stand in the
// braced list without narrowing.
#define CONSTANT(name)                                                                             \
    {                                                                                              \
#name, static_cast < uint32_t>(name)                                                       \
    }

const NamedConstant kConstants[] = {
    CONSTANT(WS_OVERLAPPED),  CONSTANT(WS_POPUP),        CONSTANT(WS_CHILD),
    CONSTANT(WS_MINIMIZE),    CONSTANT(WS_VISIBLE),      CONSTANT(WS_DISABLED),
    CONSTANT(WS_MAXIMIZE),    CONSTANT(WS_CAPTION),      CONSTANT(WS_BORDER),
    CONSTANT(WS_DLGFRAME),    CONSTANT(WS_SYSMENU),      CONSTANT(WS_THICKFRAME),
    CONSTANT(WS_GROUP),       CONSTANT(WS_TABSTOP),      CONSTANT(WS_MINIMIZEBOX),
    CONSTANT(WS_MAXIMIZEBOX), CONSTANT(DS_MODALFRAME),   CONSTANT(SS_CENTER),
    CONSTANT(SS_ICON),        CONSTANT(BS_PUSHBUTTON),   CONSTANT(BS_DEFPUSHBUTTON),
    CONSTANT(IDOK),           CONSTANT(IDCANCEL),        CONSTANT(ES_AUTOHSCROLL),
    CONSTANT(BS_CHECKBOX),    CONSTANT(BS_AUTOCHECKBOX), CONSTANT(SS_LEFT),
};

#undef CONSTANT

// A 16-bit dialog template can name a predefined window class by one such byte instead of a text.
const uint8_t kButtonClass = 0x80;
const uint8_t kEditClass = 0x81;
const uint8_t kStaticClass = 0x82;

// Rows may stand in any order, since a keyword is compared over its full length. The last field is
// written only where it differs from its default of true.
const ControlKind kControlKinds[] = {
    {"CTEXT", kStaticClass, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER, false},
    {"ICON", kStaticClass, WS_CHILD | WS_VISIBLE | SS_ICON, true},
    {"DEFPUSHBUTTON", kButtonClass, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, false},
    {"PUSHBUTTON", kButtonClass, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, false},
    {"LTEXT", kStaticClass, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT, false},
    {"CHECKBOX", kButtonClass, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, false},
    {"EDITTEXT", kEditClass, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, false,
     false},
};

} // namespace

std::optional<uint32_t> findConstant(std::string_view name)
{
    for (const NamedConstant& constant : kConstants)
        if (name == constant.name) return constant.value;
    return std::nullopt;
}

const ControlKind* findControlKind(std::string_view keyword)
{
    // The length is tested first because the view need not end in a NUL and because strncasecmp
    // alone would accept a prefix: "IC" would find ICON.
    for (const ControlKind& kind : kControlKinds)
        if (keyword.size() == strlen(kind.keyword) &&
            strncasecmp(keyword.data(), kind.keyword, keyword.size()) == 0)
            return &kind;
    return nullptr;
}

uint32_t defaultDialogStyle()
{
    return WS_POPUP | WS_BORDER | WS_SYSMENU;
}

} // namespace rescomp
