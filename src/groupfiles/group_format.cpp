/*
 * Turns the text of a group file into a PROGRAMGROUP and back, in memory only. ReadGroupText walks
 * the text line by line: keys before the first [Item] go to TakeGroupKey, later ones to
 * TakeItemKey for the item opened last. The first error ends the reading with a line number and a
 * reason, and the group may then be partly filled, so a caller must not use it after FALSE.
 * WriteGroupText puts the same keys out in a fixed order through AppendLine and gives up as soon
 * as one line cannot be written.
 */
#include "group_format.h"

#include <stdio.h>
#include <string.h>

// One line of the file, as the reader walks it.
typedef struct tagGROUPLINE {
    // Points into the caller's text, with no NUL after the line: length alone says where it ends.
    const char* text;
    int length;
    int number;
} GROUPLINE;

// Returns FALSE itself, so that a reader can report and leave in one statement. An errorSize of 0
// leaves the buffer untouched.
static BOOL Fail(char* error, int errorSize, int line, const char* why)
{
    if (errorSize > 0) snprintf(error, (size_t)errorSize, "line %d: %s", line, why);
    return FALSE;
}

// Copies a value whole into its buffer: a value that does not fit is refused, never cut.
static BOOL TakeValue(char* to, int size, const char* value, int length)
{
    // The NUL needs a byte too: a buffer of 40 takes 39 characters at most.
    if (length >= size) return FALSE;
    memcpy(to, value, (size_t)length);
    to[length] = '\0';
    return TRUE;
}

// The key is printed by its length, as no NUL follows it in the text, and cut at 40 characters so
// that a long line leaves room for the list of known keys.
static BOOL FailUnknownKey(char* error, int errorSize, int line, const char* key, int keyLength,
                           const char* known)
{
    if (errorSize > 0)
        snprintf(error, (size_t)errorSize, "line %d: unknown key \"%.*s\" (%s)", line,
                 keyLength > 40 ? 40 : keyLength, key, known);
    return FALSE;
}

// The lengths must agree before the characters are compared, so neither a prefix nor a longer key
// matches. Case and blanks count: "Name =" gives the five characters "Name ", which is not "Name".
static BOOL KeyIs(const char* key, int keyLength, const char* name)
{
    return (int)strlen(name) == keyLength && strncmp(key, name, (size_t)keyLength) == 0;
}

// Skips blanks, then takes an optional minus and at least one digit. The cursor moves past the
// number only on success, ready for the next call.
static BOOL ReadNumber(const char** cursor, const char* end, int* value)
{
    const char* at = *cursor;
    while (at < end && *at == ' ') ++at;
    BOOL negative = at < end && *at == '-';
    if (negative) ++at;
    if (at >= end || *at < '0' || *at > '9') return FALSE;
    long number = 0;
    while (at < end && *at >= '0' && *at <= '9') {
        number = number * 10 + (*at - '0');
        // Tested after each digit, so number never grows past 327679 before it is refused. The
        // result lies between -32767 and 32767, which lets ReadPlace narrow it to int16_t without
        // loss.
        if (number > 32767) return FALSE;
        ++at;
    }
    *value = (int)(negative ? -number : number);
    *cursor = at;
    return TRUE;
}

// "left top right bottom state"
static BOOL ReadPlace(const char* value, int length, PROGRAMGROUP* group)
{
    const char* cursor = value;
    const char* end = value + length;
    int numbers[4];
    for (int i = 0; i < 4; ++i)
        if (!ReadNumber(&cursor, end, &numbers[i])) return FALSE;
    while (cursor < end && *cursor == ' ') ++cursor;
    // All that is left of the line must be the state word, so a blank or another word after it
    // makes the place invalid.
    int stateLength = (int)(end - cursor);
    if (KeyIs(cursor, stateLength, "normal"))
        group->showCommand = SW_SHOWNORMAL;
    else if (KeyIs(cursor, stateLength, "minimized"))
        group->showCommand = SW_SHOWMINIMIZED;
    else if (KeyIs(cursor, stateLength, "maximized"))
        group->showCommand = SW_SHOWMAXIMIZED;
    else
        return FALSE;
    // Equal edges pass, but "10 0 5 20 normal" is refused because its right edge, 5, lies left of
    // 10.
    if (numbers[2] < numbers[0] || numbers[3] < numbers[1]) return FALSE;
    group->place.left = (int16_t)numbers[0];
    group->place.top = (int16_t)numbers[1];
    group->place.right = (int16_t)numbers[2];
    group->place.bottom = (int16_t)numbers[3];
    group->hasPlace = TRUE;
    return TRUE;
}

// The keys seen in the present block, so that a key given twice is caught.
typedef struct tagSEENKEYS {
    BOOL name, window, description, command, directory, minimized;
} SEENKEYS;

// Takes one key of the part before the first [Item]. The seen flags catch a second Name or Window,
// and the Name flag also tells ReadGroupText whether items may begin.
static BOOL TakeGroupKey(const GROUPLINE* line, const char* key, int keyLength, const char* value,
                         int valueLength, PROGRAMGROUP* group, SEENKEYS* seen, char* error,
                         int errorSize)
{
    if (KeyIs(key, keyLength, "Name")) {
        if (seen->name) return Fail(error, errorSize, line->number, "Name is given twice");
        seen->name = TRUE;
        if (valueLength == 0) return Fail(error, errorSize, line->number, "the Name is empty");
        if (!TakeValue(group->name, sizeof(group->name), value, valueLength))
            return Fail(error, errorSize, line->number, "the Name is too long");
        return TRUE;
    }
    if (KeyIs(key, keyLength, "Window")) {
        if (seen->window) return Fail(error, errorSize, line->number, "Window is given twice");
        seen->window = TRUE;
        if (!ReadPlace(value, valueLength, group))
            return Fail(error, errorSize, line->number,
                        "Window must be left top right bottom and normal, minimized or "
                        "maximized");
        return TRUE;
    }
    return FailUnknownKey(error, errorSize, line->number, key, keyLength,
                          "a group has Name and Window");
}

static BOOL TakeItemKey(const GROUPLINE* line, const char* key, int keyLength, const char* value,
                        int valueLength, PROGRAMITEM* item, SEENKEYS* seen, char* error,
                        int errorSize)
{
    // The three text keys only choose a flag, a buffer and its size here and share the checks
    // below. Minimized has no text to copy and returns from its own branch.
    BOOL* flag = NULL;
    char* target = NULL;
    int size = 0;
    if (KeyIs(key, keyLength, "Description")) {
        flag = &seen->description;
        target = item->description;
        size = sizeof(item->description);
    } else if (KeyIs(key, keyLength, "Command")) {
        flag = &seen->command;
        target = item->commandLine;
        size = sizeof(item->commandLine);
    } else if (KeyIs(key, keyLength, "Directory")) {
        flag = &seen->directory;
        target = item->workingDirectory;
        size = sizeof(item->workingDirectory);
    } else if (KeyIs(key, keyLength, "Minimized")) {
        if (seen->minimized)
            return Fail(error, errorSize, line->number, "Minimized is given twice");
        seen->minimized = TRUE;
        if (valueLength != 1 || (value[0] != '0' && value[0] != '1'))
            return Fail(error, errorSize, line->number, "Minimized must be 0 or 1");
        item->runMinimized = value[0] == '1';
        return TRUE;
    } else {
        return FailUnknownKey(error, errorSize, line->number, key, keyLength,
                              "an item has Description, Command, Directory and Minimized");
    }
    if (*flag) return Fail(error, errorSize, line->number, "a key is given twice in one item");
    *flag = TRUE;
    // An empty value is accepted here. ItemIsWhole refuses it later for Description and Command,
    // while an empty Directory stands.
    if (!TakeValue(target, size, value, valueLength))
        return Fail(error, errorSize, line->number, "the value is too long");
    return TRUE;
}

// Can be asked only once an item's block has ended, since its keys come in any order. The line
// given is that of its [Item], so the message points to the start of the block.
static BOOL ItemIsWhole(const PROGRAMITEM* item, const SEENKEYS* seen, int line, char* error,
                        int errorSize)
{
    if (!seen->description || item->description[0] == '\0')
        return Fail(error, errorSize, line, "the item has no Description");
    if (!seen->command || item->commandLine[0] == '\0')
        return Fail(error, errorSize, line, "the item has no Command");
    return TRUE;
}

// The next line from *at, its end left out; FALSE at the end of the text.
static BOOL NextLine(const char* text, int length, int* at, GROUPLINE* line)
{
    if (*at >= length) return FALSE;
    int start = *at;
    int end = start;
    while (end < length && text[end] != '\r' && text[end] != '\n') ++end;
    line->text = text + start;
    line->length = end - start;
    // Empty lines are counted as well, so that messages give the line an editor shows.
    ++line->number;
    // CR LF, a lone CR and a lone LF each end one line. "a", CR, LF, "b" is thus two lines, not
    // three.
    if (end < length && text[end] == '\r') {
        ++end;
        if (end < length && text[end] == '\n') ++end;
    } else if (end < length) {
        ++end;
    }
    *at = end;
    return TRUE;
}

BOOL ReadGroupText(const char* text, int length, PROGRAMGROUP* group, char* error, int errorSize)
{
    // Clearing makes each text empty and each count and flag zero, so keys that the file leaves
    // out need no further handling.
    memset(group, 0, sizeof(*group));
    group->showCommand = SW_SHOWNORMAL;
    if (memchr(text, '\0', (size_t)length) != NULL)
        return Fail(error, errorSize, 1, "the file holds a NUL byte: it is no text");
    GROUPLINE line = {text, 0, 0};
    int at = 0;
    if (!NextLine(text, length, &at, &line) || !KeyIs(line.text, line.length, GROUP_FILE_HEADER))
        return Fail(error, errorSize, 1, "the first line must be \"" GROUP_FILE_HEADER "\"");
    SEENKEYS seen;
    memset(&seen, 0, sizeof(seen));
    SEENKEYS itemSeen;
    memset(&itemSeen, 0, sizeof(itemSeen));
    // NULL while the group's own keys are read. It never goes back to NULL after the first [Item],
    // so a Name or Window further down is an unknown key.
    PROGRAMITEM* item = NULL;
    int itemLine = 0;
    while (NextLine(text, length, &at, &line)) {
        if (line.length == 0 || line.text[0] == ';') continue;
        if (KeyIs(line.text, line.length, "[Item]")) {
            if (!seen.name)
                return Fail(error, errorSize, line.number,
                            "the group has no Name before its first [Item]");
            // The item before is checked while itemSeen still holds its keys; the memset below
            // clears them for the new one.
            if (item && !ItemIsWhole(item, &itemSeen, itemLine, error, errorSize)) return FALSE;
            // Tested before the count goes up, so the index below stays under MAX_FILE_ITEMS.
            if (group->itemCount == MAX_FILE_ITEMS)
                return Fail(error, errorSize, line.number, "a group holds 100 items at most");
            item = &group->items[group->itemCount++];
            memset(&itemSeen, 0, sizeof(itemSeen));
            itemLine = line.number;
            continue;
        }
        // Only the first equals sign divides the line, so a value may hold more of them:
        // "Command=EDIT /X=1" gives the key "Command" and the nine characters "EDIT /X=1".
        const char* equals = (const char*)memchr(line.text, '=', (size_t)line.length);
        if (equals == NULL)
            return Fail(error, errorSize, line.number, "expected KEY=VALUE or [Item]");
        int keyLength = (int)(equals - line.text);
        const char* value = equals + 1;
        int valueLength = line.length - keyLength - 1;
        BOOL taken = item ? TakeItemKey(&line, line.text, keyLength, value, valueLength, item,
                                        &itemSeen, error, errorSize)
                          : TakeGroupKey(&line, line.text, keyLength, value, valueLength, group,
                                         &seen, error, errorSize);
        if (!taken) return FALSE;
    }
    // Catches a group without items; with items, the first [Item] has already asked for the Name.
    if (!seen.name) return Fail(error, errorSize, line.number, "the group has no Name");
    // No further [Item] closes the last item, so it is checked here.
    if (item && !ItemIsWhole(item, &itemSeen, itemLine, error, errorSize)) return FALSE;
    return TRUE;
}

// Appends "key=value" and CR LF; FALSE when it does not fit or the value holds a line break.
static BOOL AppendLine(char* buffer, int size, int* used, const char* key, const char* value)
{
    // A line break inside a value would be read back as the start of another line.
    if (strpbrk(value, "\r\n") != NULL) return FALSE;
    // An empty key writes the value alone, as the header and [Item] need.
    int written = snprintf(buffer + *used, (size_t)(size - *used), "%s%s%s\r\n", key,
                           key[0] ? "=" : "", value);
    // snprintf returns the length the whole line needs. A length equal to the room left means that
    // the NUL pushed out the last character, so that is refused too, and used stays where it was.
    if (written < 0 || written >= size - *used) return FALSE;
    *used += written;
    return TRUE;
}

// Any show command other than these two is written as "normal", so the reader always finds a word
// it knows.
static const char* StateName(int showCommand)
{
    if (showCommand == SW_SHOWMINIMIZED) return "minimized";
    if (showCommand == SW_SHOWMAXIMIZED) return "maximized";
    return "normal";
}

// Returns the length without the NUL, or -1. The NUL still needs its byte, so a text of 100
// characters takes a buffer of 101.
int WriteGroupText(const PROGRAMGROUP* group, char* buffer, int size)
{
    int used = 0;
    if (size <= 0) return -1;
    buffer[0] = '\0';
    char place[48];
    BOOL fits = AppendLine(buffer, size, &used, "", GROUP_FILE_HEADER) &&
                AppendLine(buffer, size, &used, "Name", group->name);
    if (fits && group->hasPlace) {
        snprintf(place, sizeof(place), "%d %d %d %d %s", group->place.left, group->place.top,
                 group->place.right, group->place.bottom, StateName(group->showCommand));
        fits = AppendLine(buffer, size, &used, "Window", place);
    }
    // Once a line fails, fits ends the loop and the && chain skips the rest, so nothing is written
    // after a gap.
    for (int i = 0; fits && i < group->itemCount; ++i) {
        const PROGRAMITEM* item = &group->items[i];
        fits = AppendLine(buffer, size, &used, "", "[Item]") &&
               AppendLine(buffer, size, &used, "Description", item->description) &&
               AppendLine(buffer, size, &used, "Command", item->commandLine) &&
               (item->workingDirectory[0] == '\0' ||
                AppendLine(buffer, size, &used, "Directory", item->workingDirectory)) &&
               AppendLine(buffer, size, &used, "Minimized", item->runMinimized ? "1" : "0");
    }
    // Emptied so that the lines already written cannot pass for a whole group.
    if (!fits) {
        buffer[0] = '\0';
        return -1;
    }
    return used;
}
