/*
 * Turns a failed WinExec result into a short message, using a small table of known codes and a
 * numbered fallback.
 */
#include "winexec_errors.h"

#include <array>
#include <string_view>

namespace host {

namespace {

struct ErrorText {
    unsigned code;
    std::string_view text;
};

constexpr std::array<ErrorText, 4> errorTexts = {{
    {2, "File not found"},
    {3, "Path not found"},
    {11, "Damaged or Invalid .EXE"},
    {16, "Cannot run 2nd instance of this application"},
}};

} // namespace

std::string startFailureText(unsigned result)
{
    // WinExec reports success with values above 31, so 32 gives an empty text and 31 still gives a
    // message.
    if (result >= 32)
        return "";
    std::string text = "error " + std::to_string(result);
    for (const ErrorText& known : errorTexts) {
        if (known.code == result)
            text = known.text;
    }
    return "WinExec gives " + std::to_string(result) + " (" + std::string(text) + ")";
}

} // namespace host
