/*
 * Checks the key=value words that describe a program and writes them out as the text of its file.
 * Each key has a row in one table with the function that checks its value; checkProgramKey tests
 * one word against it, and checkProgramKeys adds the test for repeated keys. programFileText
 * checks nothing itself.
 */
#include "program_file.h"

#include "arguments.h"

#include <array>
#include <set>

namespace cli {

namespace {

std::string checkAnyText(std::string_view)
{
    return "";
}

std::string checkYesNo(std::string_view value)
{
    return value == "yes" || value == "no" ? "" : "'" + std::string(value) + "' is not yes or no";
}

std::string checkWindowCount(std::string_view value)
{
    // Only the verdict of parseInteger is wanted; the number is dropped, since the file keeps the
    // word as it was given.
    long count = 0;
    return parseInteger(value, 0, 64, count);
}

std::string checkErrorCode(std::string_view value)
{
    long code = 0;
    return parseInteger(value, 0, 31, code);
}

struct ProgramKey {
    std::string_view name;
    std::string (*checkValue)(std::string_view value);
};

constexpr std::array<ProgramKey, 9> programKeys = {{
    {"title", checkAnyText},
    {"windows", checkWindowCount},
    {"hidden", checkWindowCount},
    {"class-module", checkDosPath},
    {"single", checkYesNo},
    {"error", checkErrorCode},
    {"dos", checkYesNo},
    {"refuse-end", checkYesNo},
    {"shell", checkYesNo},
}};

std::string_view keyOf(std::string_view keyValue)
{
    return keyValue.substr(0, keyValue.find('='));
}

} // namespace

std::string checkProgramKey(std::string_view keyValue)
{
    std::size_t equals = keyValue.find('=');
    if (equals == std::string_view::npos) return "'" + std::string(keyValue) + "' is not key=value";
    std::string_view key = keyValue.substr(0, equals);
    for (const ProgramKey& known : programKeys) {
        if (known.name != key) continue;
        // The value starts after the first =, so it may hold more of them: "title=a=b" is the key
        // title with the value a=b.
        std::string error = known.checkValue(keyValue.substr(equals + 1));
        return error.empty() ? "" : "the program key " + std::string(key) + ": " + error;
    }
    return "'" + std::string(key) +
           "' is not a program key (title, windows, hidden, class-module, single, error, dos, "
           "refuse-end, shell)";
}

std::string checkProgramKeys(std::span<const std::string> keyValues)
{
    std::set<std::string_view> seen;
    for (const std::string& keyValue : keyValues) {
        // Validity comes first, so keyOf below is sure to find an = to cut at. The views in seen
        // point into keyValues, which outlives the set.
        if (std::string error = checkProgramKey(keyValue); !error.empty()) return error;
        if (!seen.insert(keyOf(keyValue)).second)
            return "the program key " + std::string(keyOf(keyValue)) + " is given twice";
    }
    return "";
}

std::string programFileText(std::span<const std::string> keyValues)
{
    std::string text = "MZ Windows 3.x program\r\n";
    for (const std::string& keyValue : keyValues) text += keyValue + "\r\n";
    return text;
}

} // namespace cli
