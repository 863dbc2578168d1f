#include "bounded_text.h"

#include <string.h>

int CopyText(char* to, size_t size, const char* from)
{
    if (size == 0) return 0;
    size_t length = strlen(from);
    size_t kept = length < size ? length : size - 1;
    memcpy(to, from, kept);
    to[kept] = '\0';
    return kept == length;
}

void UpperCaseText(char* text)
{
    for (; *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z') *text = (char)(*text - 'a' + 'A');
}
