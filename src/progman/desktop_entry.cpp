/*
 * Turns the text of one desktop entry into a PROGRAMITEM. A single pass over the lines notes where
 * the wanted values lie and which flags are set; after it, the name, command and directory are
 * copied into the item's fixed buffers. A name or command that does not fit refuses the entry,
 * while an unusable directory is left empty. After a refusal the item may be partly filled, so it
 * counts only when ReadDesktopEntry returns TRUE.
 */
#include "desktop_entry.h"

#include <string.h>

// The line has no NUL at its end, so the lengths must agree first. This also keeps "Name[de]", 8
// characters, from passing for "Name".
static BOOL LineIs(const char* line, int length, const char* text)
{
    return (int)strlen(text) == length && strncmp(line, text, (size_t)length) == 0;
}

static BOOL IsTrue(const char* value, int length)
{
    return LineIs(value, length, "true");
}

// Copies a host path or a command's words, turning a leading "/" path into a Z: path.
static BOOL AppendHostWord(char* to, int size, int* used, const char* word, int length)
{
    int extra = word[0] == '/' ? 2 : 0;
    // Using >= keeps a byte for the NUL: "/usr/bin" becomes 10 characters and needs a size of at
    // least 11.
    if (*used + extra + length >= size) return FALSE;
    if (extra) {
        to[(*used)++] = 'Z';
        to[(*used)++] = ':';
    }
    for (int i = 0; i < length; ++i) {
        char c = word[i];
        to[(*used)++] = extra && c == '/' ? '\\' : c;
    }
    to[*used] = '\0';
    return TRUE;
}

// Exec: the words, without the field codes (%f, %U, ...) and the quotes around a word; "%%" is
// one "%". The first word, the program, becomes a Z: path when it is a host path.
static BOOL TakeCommand(char* to, int size, const char* exec, int length, BOOL terminal)
{
    int used = 0;
    to[0] = '\0';
    // The 9 characters end in a blank and first is still TRUE, so the program's name follows
    // without another blank.
    if (terminal && !AppendHostWord(to, size, &used, "xterm -e ", 9)) return FALSE;
    char word[COMMAND_SIZE];
    int at = 0;
    BOOL first = TRUE;
    while (at < length) {
        while (at < length && exec[at] == ' ') ++at;
        int wordLength = 0;
        BOOL quoted = FALSE;
        // A blank inside quotes does not end the word.
        while (at < length && (quoted || exec[at] != ' ')) {
            char c = exec[at++];
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (c == '%' && at < length) {
                char code = exec[at++];
                if (code != '%') continue; // a field code: dropped
            }
            if (wordLength >= (int)sizeof(word) - 1) return FALSE;
            word[wordLength++] = c;
        }
        if (wordLength == 0) continue;
        word[wordLength] = '\0';
        if (!first && !AppendHostWord(to, size, &used, " ", 1)) return FALSE;
        // Behind xterm the program keeps its host path, and arguments keep theirs in either case.
        BOOL hostPath = first && !terminal && word[0] == '/';
        if (hostPath ? !AppendHostWord(to, size, &used, word, wordLength)
                     : used + wordLength >= size)
            return FALSE;
        if (!hostPath) {
            memcpy(to + used, word, (size_t)wordLength);
            used += wordLength;
            to[used] = '\0';
        }
        first = FALSE;
    }
    // Nothing behind the xterm prefix, or nothing at all, is no command.
    return used > (terminal ? 9 : 0);
}

static BOOL TakeText(char* to, int size, const char* value, int length)
{
    if (length >= size) return FALSE;
    memcpy(to, value, (size_t)length);
    to[length] = '\0';
    return TRUE;
}

BOOL ReadDesktopEntry(const char* text, int length, PROGRAMITEM* item)
{
    memset(item, 0, sizeof(*item));
    // These point into text and are copied after the last line, because Terminal may come after
    // Exec and changes how the command is built.
    const char* name = NULL;
    const char* exec = NULL;
    const char* path = NULL;
    int nameLength = 0, execLength = 0, pathLength = 0;
    BOOL inEntry = FALSE, application = FALSE, terminal = FALSE, shown = TRUE;
    int at = 0;
    while (at < length) {
        const char* line = text + at;
        int lineLength = 0;
        while (at + lineLength < length && line[lineLength] != '\n') ++lineLength;
        at += lineLength + 1;
        if (lineLength > 0 && line[lineLength - 1] == '\r') --lineLength;
        if (lineLength > 0 && line[0] == '[') {
            // Other sections, such as "[Desktop Action new]", can hold a Name and Exec of their
            // own, which must not replace the entry's.
            inEntry = LineIs(line, lineLength, "[Desktop Entry]");
            continue;
        }
        const char* equals = (const char*)memchr(line, '=', (size_t)lineLength);
        if (!inEntry || equals == NULL) continue;
        int keyLength = (int)(equals - line);
        while (keyLength > 0 && line[keyLength - 1] == ' ') --keyLength;
        const char* value = equals + 1;
        while (value < line + lineLength && *value == ' ') ++value;
        int valueLength = (int)(line + lineLength - value);
        // A repeated Name or Exec replaces the earlier one, but once shown is FALSE no later line
        // sets it back.
        if (LineIs(line, keyLength, "Type"))
            application = LineIs(value, valueLength, "Application");
        else if (LineIs(line, keyLength, "Name"))
            name = value, nameLength = valueLength;
        else if (LineIs(line, keyLength, "Exec"))
            exec = value, execLength = valueLength;
        else if (LineIs(line, keyLength, "Path"))
            path = value, pathLength = valueLength;
        else if (LineIs(line, keyLength, "Terminal"))
            terminal = IsTrue(value, valueLength);
        else if (LineIs(line, keyLength, "NoDisplay") || LineIs(line, keyLength, "Hidden"))
            shown = shown && !IsTrue(value, valueLength);
        else if (LineIs(line, keyLength, "OnlyShowIn"))
            shown = FALSE;
    }
    if (!application || !shown || !name || !exec || nameLength == 0) return FALSE;
    if (!TakeText(item->description, sizeof(item->description), name, nameLength)) return FALSE;
    if (!TakeCommand(item->commandLine, sizeof(item->commandLine), exec, execLength, terminal))
        return FALSE;
    if (path && pathLength > 0) {
        int used = 0;
        if (path[0] != '/' ||
            !AppendHostWord(item->workingDirectory, sizeof(item->workingDirectory), &used, path,
                            pathLength))
            item->workingDirectory[0] = '\0';
    }
    return TRUE;
}
