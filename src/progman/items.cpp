// New, Properties and Delete: the items of the active group, edited in the Program Item
// Properties box. A change is written to the group's file at once, as the items are the group's
// contents rather than settings; a group read from no file (the host's applications) is never
// written.
#include "progman.h"

#include <stdio.h>
#include <string.h>

// Carries one item between the commands and the dialog procedure, which has no parameter for it.
// The caller fills it before RunPropertiesBox, and it is replaced only when OK is accepted, so
// after a TRUE answer it holds the new values.
static thread_local PROGRAMITEM editedItem;

static BOOL TakePropertiesBox(HWND dialog)
{
    // The fields are gathered in a local item first, so that a refused one leaves editedItem as it
    // was. TRUE only says that the message was handled: without EndDialog the box stays open for
    // the text to be corrected.
    PROGRAMITEM item;
    memset(&item, 0, sizeof(item));
    if (!TakeControlText(dialog, IDC_DESCRIPTION, item.description, sizeof(item.description),
                         "description") ||
        !TakeControlText(dialog, IDC_COMMANDLINE, item.commandLine, sizeof(item.commandLine),
                         "command line") ||
        !TakeControlText(dialog, IDC_DIRECTORY, item.workingDirectory,
                         sizeof(item.workingDirectory), "working directory"))
        return TRUE;
    if (item.commandLine[0] == '\0') {
        MessageBox(dialog, "Type the command line of the program.", PROGMAN_NAME,
                   MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    }
    if (item.description[0] == '\0') strcpy(item.description, item.commandLine);
    item.runMinimized = IsDlgButtonChecked(dialog, IDC_RUNMINIMIZED) != 0;
    editedItem = item;
    EndDialog(dialog, TRUE);
    return TRUE;
}

static BOOL CALLBACK PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dialog, IDC_DESCRIPTION, editedItem.description);
        SetDlgItemText(dialog, IDC_COMMANDLINE, editedItem.commandLine);
        SetDlgItemText(dialog, IDC_DIRECTORY, editedItem.workingDirectory);
        CheckDlgButton(dialog, IDC_RUNMINIMIZED, editedItem.runMinimized ? 1 : 0);
        SetFocus(GetDlgItem(dialog, IDC_DESCRIPTION));
        // FALSE keeps the focus just set; TRUE would let the dialog manager give it to its own
        // choice of control.
        return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK) return TakePropertiesBox(dialog);
        if (wParam == IDCANCEL) EndDialog(dialog, FALSE);
        return TRUE;
    }
    return FALSE;
}

static BOOL RunPropertiesBox(HWND owner)
{
    FARPROC proc = MakeProcInstance((FARPROC)PropertiesDlgProc, hinstProgman);
    int answer = DialogBox(hinstProgman, "PROPERTIES", owner, (DLGPROC)proc);
    FreeProcInstance(proc);
    // DialogBox gives -1 when the box cannot be made, which is not zero; comparing with TRUE makes
    // that count as a cancel.
    return answer == TRUE;
}

static void WriteGroup(HWND owner, GROUPWINDOW* group)
{
    char error[ERROR_TEXT_SIZE];
    // Icons are held by item index, so they are loaded again after the items change and before the
    // window is refreshed. The group in memory has changed by now: when the save fails, the change
    // still stands on the screen.
    LoadItemIcons(group);
    RefreshGroup(group);
    if (group->file[0] == '\0') return;
    if (!SaveGroupFile(group->file, &group->group, error, sizeof(error))) {
        snprintf(textBuffer, sizeof(textBuffer), "The group file %s cannot be saved: %s.",
                 group->file, error);
        MessageBox(owner, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
    }
}

void NewItem(HWND owner)
{
    GROUPWINDOW* group = ActiveGroup();
    if (!group) {
        MessageBox(owner, "There is no group to put a new item in.", PROGMAN_NAME,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A group with a file is held to what the file can take, one without to the size of the items
    // array.
    int most = group->file[0] ? MAX_FILE_ITEMS : MAX_ITEMS;
    if (group->group.itemCount >= most) {
        snprintf(textBuffer, sizeof(textBuffer),
                 "The group is full: a group holds %d items at most.", most);
        MessageBox(owner, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    memset(&editedItem, 0, sizeof(editedItem));
    if (!RunPropertiesBox(owner)) return;
    group->group.items[group->group.itemCount] = editedItem;
    // With 3 items, the new one went into items[3]; it becomes the selection and the count rises
    // to 4.
    group->selected = group->group.itemCount++;
    WriteGroup(owner, group);
}

void EditItemProperties(HWND owner)
{
    GROUPWINDOW* group = ActiveGroup();
    if (!group || group->selected < 0) return;
    // The box works on a copy, so Cancel leaves the group's item untouched.
    editedItem = group->group.items[group->selected];
    if (!RunPropertiesBox(owner)) return;
    group->group.items[group->selected] = editedItem;
    WriteGroup(owner, group);
}

void DeleteSelectedItem(HWND owner)
{
    GROUPWINDOW* group = ActiveGroup();
    if (!group || group->selected < 0) return;
    PROGRAMITEM* items = group->group.items;
    snprintf(textBuffer, sizeof(textBuffer), "Are you sure you want to delete the item '%s'?",
             items[group->selected].description);
    if (MessageBox(owner, textBuffer, "Delete", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    // Deleting item 1 of 4 makes count 3 and moves items 2 and 3 down one place; the selection
    // stays at 1, now the item that followed. Deleting item 3 instead moves the selection back to
    // 2, and deleting the only item makes it -1, for none.
    int count = --group->group.itemCount;
    for (int i = group->selected; i < count; ++i) items[i] = items[i + 1];
    if (group->selected >= count) group->selected = count - 1;
    WriteGroup(owner, group);
}
