#include "record.h"

#include "bounded_text.h"
#include "load.h"

#include <stdio.h>
#include <string.h>

// The longest value that loading reads back whole.
static const int LONGEST_VALUE = 255;

static int FieldLength(const char* field)
{
    return field[0] == '\0' ? 0 : (int)strlen(field);
}

void FormatWindowValue(const WindowEntry* entry, char* value, int size)
{
    const RECT* r = &entry->rect;
    int length = snprintf(value, (size_t)size, "%s %d %d %d %d %d", entry->modulePath,
                          entry->showCmd, r->left, r->top, r->right, r->bottom);
    char normal[40] = "";
    if (entry->hasNormalRect) {
        const RECT* n = &entry->normalRect;
        snprintf(normal, sizeof(normal), " normal=%d,%d,%d,%d", n->left, n->top, n->right,
                 n->bottom);
    }
    char directory[PATH_SIZE + 8] = "";
    if (entry->directory[0] != '\0')
        snprintf(directory, sizeof(directory),
                 strchr(entry->directory, ' ') != NULL ? " dir=\"%s\"" : " dir=%s",
                 entry->directory);
    char with[16] = "";
    if (entry->sameStartKey >= 0) snprintf(with, sizeof(with), " with=%d", entry->sameStartKey);
    char tail[TAIL_SIZE + 8] = "";
    if (entry->commandTail[0] != '\0') snprintf(tail, sizeof(tail), " args=%s", entry->commandTail);
    length += FieldLength(normal) + FieldLength(with);
    if (length + FieldLength(directory) + FieldLength(tail) > LONGEST_VALUE) tail[0] = '\0';
    if (length + FieldLength(directory) > LONGEST_VALUE) directory[0] = '\0';
    snprintf(value + strlen(value), (size_t)size - strlen(value), "%s%s%s%s", normal, directory,
             with, tail);
}

static BOOL StartsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

// "l,t,r,b" up to the next blank; the cursor moves behind it.
static BOOL ReadNormalRect(char** cursor, RECT* rect)
{
    int16_t* fields[4] = {&rect->left, &rect->top, &rect->right, &rect->bottom};
    char* text = *cursor;
    char* end = text + strcspn(text, " ");
    for (int i = 0; i < 4; ++i) {
        char* comma = (char*)memchr(text, ',', (size_t)(end - text));
        if (i == 3) {
            if (comma != NULL) return 0; // a fifth number: no rectangle
            comma = end;
        }
        if (comma == NULL || comma == text) return 0;
        char number[8];
        if ((size_t)(comma - text) >= sizeof(number)) return 0;
        memcpy(number, text, (size_t)(comma - text));
        number[comma - text] = '\0';
        char* digits = number;
        *fields[i] = NextNumber(&digits);
        text = comma + 1;
    }
    *cursor = end;
    return 1;
}

// A directory to the next blank, or in double quotes; the cursor moves behind it.
static BOOL ReadDirectory(char** cursor, char* directory, int size)
{
    char* text = *cursor;
    char* end;
    if (*text == '"') {
        ++text;
        end = strchr(text, '"');
        if (end == NULL) return 0;
        *cursor = end + 1;
    } else {
        end = text + strcspn(text, " ");
        *cursor = end;
    }
    if (end - text < 3 || end - text >= size) return 0;
    memcpy(directory, text, (size_t)(end - text));
    directory[end - text] = '\0';
    return 1;
}

// A key number of at most three digits, up to the next blank; -1 when it is none. The cursor
// moves behind it.
static int16_t ReadKeyNumber(char** cursor)
{
    const char* text = *cursor;
    size_t length = strcspn(text, " ");
    *cursor += length;
    if (length == 0 || length > 3 || strspn(text, "0123456789") < length) return -1;
    int16_t number = 0;
    for (size_t i = 0; i < length; ++i) number = (int16_t)(number * 10 + (text[i] - '0'));
    return number;
}

void ReadWindowFields(char* cursor, WindowEntry* entry)
{
    entry->sameStartKey = -1;
    entry->hasNormalRect = 0;
    entry->directory[0] = '\0';
    entry->commandTail[0] = '\0';
    while (*cursor != '\0') {
        if (*cursor == ' ') {
            ++cursor;
        } else if (StartsWith(cursor, "args=")) {
            if (!CopyText(entry->commandTail, sizeof(entry->commandTail), cursor + 5))
                entry->commandTail[0] = '\0';
            return;
        } else if (StartsWith(cursor, "normal=")) {
            cursor += 7;
            entry->hasNormalRect = (WORD)ReadNormalRect(&cursor, &entry->normalRect);
        } else if (StartsWith(cursor, "with=")) {
            cursor += 5;
            entry->sameStartKey = ReadKeyNumber(&cursor);
        } else if (StartsWith(cursor, "dir=")) {
            cursor += 4;
            if (!ReadDirectory(&cursor, entry->directory, sizeof(entry->directory)))
                entry->directory[0] = '\0';
        } else {
            // A field of another kind, such as a later version may write, is passed over.
            cursor += strcspn(cursor, " ");
        }
    }
}
