// The system's metrics: the screen's size and the sizes of what USER draws, as the desktop and
// the pictures lay them out.
#include "desktop.h"
#include "scroll_bar_layout.h"
#include "kernel_state.h"
#include "user_state.h"

using namespace plat;

int WINAPI GetSystemMetrics(int index)
{
    const Desktop& desktop = userState().desktop;
    switch (index) {
    case SM_CXSCREEN: return desktop.width();
    case SM_CYSCREEN: return desktop.height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return kScrollBarSize;
    case SM_CYCAPTION: return Desktop::kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return Desktop::kBorder;
    case SM_CXICON:
    case SM_CYICON: return Desktop::kIcon;
    case SM_CYMENU: return Desktop::kMenuBar;
    case SM_CXFRAME:
    case SM_CYFRAME: return Desktop::kFrame;
    case SM_CXICONSPACING: return Desktop::kIconSpacing;
    case SM_CYICONSPACING: return Desktop::kIconRowHeight;
    }
    return 0;
}
