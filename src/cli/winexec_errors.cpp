#include "winexec_errors.h"

#include <array>
#include <string_view>

namespace cli {

namespace {

struct ErrorText {
    unsigned code;
    std::string_view text;
};

// Windows' own texts for WinExec's results.
constexpr std::array<ErrorText, 14> errorTexts = {{
    {0, "Out of memory"},
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Failure to dynamically link"},
    {6, "Library requires separate data segments per task"},
    {10, "Incorrect version of Windows"},
    {11, "Damaged or Invalid .EXE"},
    {12, "OS/2 .EXE"},
    {13, "DOS 4.0 .EXE"},
    {14, "Unknown .EXE type"},
    {15, "Cannot run Win 1.x-2.x .EXE in standard or 386 Enhanced mode"},
    {16, "Cannot run 2nd instance of this application"},
    {17, "Cannot link to non-shareable DLLs already in use"},
    {18, "Cannot run protected mode application in real mode"},
}};

} // namespace

std::string startFailureText(unsigned result)
{
    if (result >= 32) return "";
    std::string text = "error " + std::to_string(result);
    for (const ErrorText& known : errorTexts) {
        if (known.code == result) text = known.text;
    }
    return "WinExec gives " + std::to_string(result) + " (" + std::string(text) + ")";
}

} // namespace cli
