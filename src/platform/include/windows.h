// The Windows 3.x names that programs of this machine are written against: KERNEL, USER, GDI
// and the two MS-DOS services, declared for a 16-bit world. Handles are 16-bit values, strings
// are NUL-terminated 8-bit buffers, WPARAM is 16 bits and LPARAM 32 bits.
//
// This is the only header a program includes. Everything behind it is the machine's.
#ifndef DORVALET_PLATFORM_WINDOWS_H
#define DORVALET_PLATFORM_WINDOWS_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define EXPORT

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint16_t UINT;
typedef int16_t BOOL;
typedef int32_t LONG;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;

typedef WORD WPARAM;
typedef LONG LPARAM;
typedef LONG LRESULT;

typedef WORD HANDLE;
typedef WORD HWND;
typedef WORD HINSTANCE;
typedef WORD HMODULE;
typedef WORD HMENU;
typedef WORD HICON;
typedef WORD HCURSOR;
typedef WORD HBRUSH;
typedef WORD HGDIOBJ;
typedef WORD HFILE;
typedef WORD ATOM;
typedef WORD HTASK;
typedef WORD HDC;
typedef DWORD COLORREF;

#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))

// NULL is a plain 0, as in Windows' own headers, so that it fits the 16-bit handles too. The C
// headers that would define it otherwise are taken in above, once.
#undef NULL
#define NULL 0
#define FALSE 0
#define TRUE 1

#define LOWORD(l) ((WORD)((DWORD)(l)&0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w)&0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define MAKELONG(low, high) ((LONG)(((WORD)(low)) | (((DWORD)((WORD)(high))) << 16)))

// A resource named by number rather than by text: the number rides in the pointer's low word.
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)

typedef struct tagRECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
} RECT, *LPRECT;

typedef struct tagPOINT {
    int16_t x;
    int16_t y;
} POINT;

// Where a window stands when it is neither minimized nor maximized, and how it is shown: the
// normal rectangle is kept while the window is an icon or fills the screen.
typedef struct tagWINDOWPLACEMENT {
    UINT length; // sizeof(WINDOWPLACEMENT)
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
} WINDOWPLACEMENT, *LPWINDOWPLACEMENT;

#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT, DWORD);
typedef void(FAR* FARPROC)(void);

// The entry point of a program, as the task's start-up code calls it.
typedef int(PASCAL* TASKMAIN)(HINSTANCE, HINSTANCE, LPSTR, int);

typedef struct tagWNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS;

// Class styles
#define CS_GLOBALCLASS 0x4000

// Window styles
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW                                                                        \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define DS_MODALFRAME 0x80L
#define SS_CENTER 0x01L
#define SS_ICON 0x03L
#define BS_PUSHBUTTON 0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_GROUPBOX 0x07L
#define SS_LEFT 0x00L
#define ES_AUTOHSCROLL 0x80L

#define CW_USEDEFAULT ((int)(int16_t)0x8000)

// Window messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_USER 0x0400

// Virtual keys
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F6 0x75

// Button messages and notifications
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BN_CLICKED 0

// DrawText formats, background modes and system colours
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define TRANSPARENT 1
#define OPAQUE 2
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14

// System commands
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

// ShowWindow commands
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// GetWindow relations
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// GetClassWord indexes
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_HCURSOR (-12)
#define GCW_HBRBACKGROUND (-10)
#define GCW_STYLE (-26)

// Menus
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_STRING 0x0000
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010

// Message boxes
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION 0x0040

// Dialog and message box results, which are also the command ids of their buttons
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Stock objects
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4

// System cursors and icons
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)

// Resource types
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// File access for _lopen
#define OF_READ 0x0000
#define HFILE_ERROR ((HFILE)0xFFFF)

// One resource of a program image: what the loader finds in a program file's resource table.
// A name or type given by number is a MAKEINTRESOURCE value.
typedef struct tagRESOURCEENTRY {
    LPCSTR type;
    LPCSTR name;
    const BYTE* data;
    DWORD size;
} RESOURCEENTRY;

// The resource table of a program, ended by an entry whose type is NULL.
typedef const RESOURCEENTRY* LPRESOURCETABLE;

// KERNEL: profile
int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            int size);
UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// KERNEL: private profiles (a file name without a directory lies in the Windows directory)
int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR fileName);
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// KERNEL: tasks, modules, files
DWORD WINAPI GetVersion(void);
UINT WINAPI WinExec(LPCSTR commandLine, UINT cmdShow);
int WINAPI GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);
HMODULE WINAPI GetModuleHandle(LPCSTR moduleName);
HINSTANCE WINAPI LoadLibrary(LPCSTR fileName);
void WINAPI FreeLibrary(HINSTANCE library);
UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size);
UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size);
FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE instance);
void WINAPI FreeProcInstance(FARPROC proc);
HFILE WINAPI _lopen(LPCSTR path, int mode);
UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT count);
HFILE WINAPI _lclose(HFILE file);
// A file made anew (or emptied) for writing. What is written stands on the disk whole when the
// file is closed, or not at all: the old file stays when the write fails.
HFILE WINAPI _lcreat(LPCSTR path, int attributes);
UINT WINAPI _lwrite(HFILE file, LPCSTR buffer, UINT count);
DWORD WINAPI GetTickCount(void);
// The DOS environment: "NAME=value" strings, each ended by a NUL, the last by a second NUL. It
// holds PATH, and on a display HOME, the host user's home as a Z: path.
LPSTR WINAPI GetDOSEnvironment(void);

// MS-DOS: Select Disk (interrupt 21h, function 0Eh), with 0 for A:; returns the number of drives.
// Change Current Directory (function 3Bh); returns 0, or 3 when the path is not found.
int WINAPI DosSelectDisk(int drive);
int WINAPI DosChangeDirectory(LPCSTR path);
// Find First File (function 4Eh) and Find Next File (4Fh) for a pattern "FOLDER\*.EXT": the
// next file's name into the buffer, in sorted order; 0, or 2 for a pattern it does not take, 3
// for a missing folder, 18 when no file is left.
int WINAPI DosFindFirst(LPCSTR pattern, LPSTR name, int size);
int WINAPI DosFindNext(LPSTR name, int size);

// USER: classes and windows
ATOM WINAPI RegisterClass(const WNDCLASS* wndClass);
BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE instance);
HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL WINAPI DestroyWindow(HWND hwnd);
BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow);
void WINAPI UpdateWindow(HWND hwnd);
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void WINAPI GetWindowRect(HWND hwnd, LPRECT rect);
BOOL WINAPI IsIconic(HWND hwnd);
BOOL WINAPI IsZoomed(HWND hwnd);
BOOL WINAPI IsWindow(HWND hwnd);
BOOL WINAPI IsWindowVisible(HWND hwnd);
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable);
BOOL WINAPI IsWindowEnabled(HWND hwnd);
HWND WINAPI SetActiveWindow(HWND hwnd);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI GetDesktopWindow(void);
HWND WINAPI GetWindow(HWND hwnd, UINT relation);
HWND WINAPI GetNextWindow(HWND hwnd, UINT relation);
WORD WINAPI GetClassWord(HWND hwnd, int index);
int WINAPI GetWindowText(HWND hwnd, LPSTR buffer, int size);
void WINAPI SetWindowText(HWND hwnd, LPCSTR text);
HINSTANCE WINAPI GetWindowInstance(HWND hwnd);
HTASK WINAPI GetWindowTask(HWND hwnd);
// FALSE for a window that does not exist or a length that is not sizeof(WINDOWPLACEMENT).
BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
BOOL WINAPI SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
HWND WINAPI GetParent(HWND hwnd);
void WINAPI GetClientRect(HWND hwnd, LPRECT rect);
void WINAPI ClientToScreen(HWND hwnd, POINT* point);
void WINAPI ScreenToClient(HWND hwnd, POINT* point);
HWND WINAPI BringWindowToTop(HWND hwnd);
HWND WINAPI SetFocus(HWND hwnd);
HWND WINAPI GetFocus(void);
// The high bit is set while the key is down (VK_CONTROL only: the machine keeps no other).
int16_t WINAPI GetKeyState(int virtualKey);

// USER and GDI: painting. What a window paints between BeginPaint and EndPaint is what it shows.
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
void WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON icon);
int WINAPI DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour);
COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour);
int WINAPI SetBkMode(HDC dc, int mode);
DWORD WINAPI GetSysColor(int index);

// USER: messages
BOOL WINAPI GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL WINAPI TranslateMessage(const MSG* msg);
LONG WINAPI DispatchMessage(const MSG* msg);
LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int exitCode);
LRESULT WINAPI DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// USER: the end of the session. Asks every task whether Windows may end, and ends it when all
// agree: the call then does not return. FALSE when a task refused, and the session goes on.
BOOL WINAPI ExitWindows(DWORD returnCode, UINT reserved);

// USER: timers and the cursor
UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL WINAPI KillTimer(HWND hwnd, UINT id);
HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HICON WINAPI LoadIcon(HINSTANCE instance, LPCSTR name);
// Frees an icon that LoadIcon or ExtractIcon made; the system's own icons stay.
BOOL WINAPI DestroyIcon(HICON icon);

// USER: menus
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text);
BOOL WINAPI CheckMenuItem(HMENU menu, UINT id, UINT flags);
int WINAPI GetMenuItemCount(HMENU menu);
UINT WINAPI GetMenuItemID(HMENU menu, int position);
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags);
int WINAPI GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags);
HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu);
HMENU WINAPI GetMenu(HWND hwnd);
HMENU WINAPI GetSubMenu(HMENU menu, int position);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT flags);
void WINAPI DrawMenuBar(HWND hwnd);

// USER: dialogs and message boxes
int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
int WINAPI DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
void WINAPI EndDialog(HWND dialog, int result);
HWND WINAPI GetDlgItem(HWND dialog, int id);
void WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text);
int WINAPI GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// SHELL: the icon of a program file (its first, for index 0); 0 when the file has none or is
// missing, 1 when it is no program.
HICON WINAPI ExtractIcon(HINSTANCE instance, LPCSTR fileName, UINT index);

// The machine's own, not Windows': on a display, the host's applications from its desktop entries,
// read anew at each boot (none on the simulated machine), sorted by title. GetHostApplication
// copies the title, the command line for WinExec and the working directory ("" for none) of one,
// each whole with its NUL, and is FALSE for an index out of range or a text that does not fit;
// ExtractHostApplicationIcon gives its icon from the host's icon theme, 0 when it has none.
int WINAPI GetHostApplicationCount(void);
BOOL WINAPI GetHostApplication(int index, LPSTR title, int titleSize, LPSTR commandLine,
                               int commandSize, LPSTR directory, int directorySize);
HICON WINAPI ExtractHostApplicationIcon(HINSTANCE instance, int index);

// USER: scroll bars. A window's own scroll bars (SB_HORZ, SB_VERT) show while their range is not
// empty: a range whose minimum equals its maximum takes the bar away, as Windows does.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_BOTH 3
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
// WM_HSCROLL and WM_VSCROLL: wParam is what the user did, LOWORD(lParam) the thumb's position for
// SB_THUMBPOSITION and SB_THUMBTRACK.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
void WINAPI SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw);
void WINAPI GetScrollRange(HWND hwnd, int bar, int* minimum, int* maximum);
int WINAPI SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw);
int WINAPI GetScrollPos(HWND hwnd, int bar);
void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show);
// Moves what the client area shows by dx, dy: its child windows move with it, and the window is
// painted anew. Only the whole client area scrolls (rect and clip are NULL).
void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip);

// USER: the system's metrics at this screen.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
int WINAPI GetSystemMetrics(int index);

// GDI
HGDIOBJ WINAPI GetStockObject(int object);

// GDI: fonts. The machine sets text in two faces: the system font (bold) and the icon title
// font (regular, small), which SystemParametersInfo(SPI_GETICONTITLELOGFONT) describes. A
// font asked for is the nearer of the two by its weight and height.
#define LF_FACESIZE 32
#define FW_NORMAL 400
#define FW_BOLD 700
typedef struct tagLOGFONT {
    int16_t lfHeight; // negative: the height of the characters in pixels
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONT, *LPLOGFONT;
typedef HGDIOBJ HFONT;
HFONT WINAPI CreateFontIndirect(const LOGFONT* font);
// Into a device context: gives the object it held (a font for a font), 0 for one it does not
// know.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
BOOL WINAPI DeleteObject(HGDIOBJ object);
#define SPI_GETICONTITLELOGFONT 31
BOOL WINAPI SystemParametersInfo(UINT action, UINT param, void* value, UINT winIni);

#endif
