// The manual page tells of every command, option and script command that the help lists, and of
// the same version: the help is the command's own word, the page is kept beside it.
#include "command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace cli {
namespace {

// The page's text without roff's markup: fonts, escaped hyphens and backslashes, macro names
// and quotes, so that "\fBexpect window\fR" and ".BI \"expect window\"" read as they show.
std::string plainText(std::string page)
{
    page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
    page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
    page = std::regex_replace(page, std::regex(R"(\\e)"), "\\");
    page = std::regex_replace(page, std::regex(R"((^|\n)\.[A-Z]{1,2} ?)"), "$1");
    page = std::regex_replace(page, std::regex("\""), "");
    return std::regex_replace(page, std::regex(R"(\s+)"), " ");
}

std::string readPage()
{
    std::ifstream in(DORVALET_MANUAL_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names the help lists at the start of its lines: "x11", "x11 end", "expect window".
std::string headingOf(const std::string& page)
{
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(".TH ", 0) == 0) return line;
    return "";
}

std::set<std::string> namesInHelp(const std::string& help)
{
    std::set<std::string> names;
    const std::regex line(R"(^  ([a-z][a-z0-9-]*( (end|--session|[a-z][a-z-]*))?))");
    std::istringstream lines(help);
    for (std::string text; std::getline(lines, text);) {
        std::smatch found;
        if (!std::regex_search(text, found, line)) continue;
        // "x11 [--display" and "start PATH" name "x11" and "start": only a second word in lower
        // case is part of the name.
        names.insert(found[1]);
    }
    return names;
}

std::set<std::string> optionsInHelp(const std::string& help)
{
    std::set<std::string> options;
    const std::regex option(R"((^|[\s\[|(])(--?[a-zA-Z][a-z-]*))");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert((*it)[2]);
    return options;
}

TEST(ManualPage, TellsOfWhatTheHelpLists)
{
    const std::string raw = readPage();
    ASSERT_FALSE(raw.empty()) << "no manual page at " << DORVALET_MANUAL_PAGE;
    const std::string page = plainText(raw);
    const std::string help = helpText();
    const std::set<std::string> names = namesInHelp(help);
    EXPECT_TRUE(names.count("x11 end") && names.count("expect window") && names.count("boot"))
        << "the help's lines were not read";
    for (const std::string& name : names)
        EXPECT_NE(std::string::npos, page.find(name)) << "the manual page lacks " << name;
    for (const std::string& option : optionsInHelp(help))
        EXPECT_NE(std::string::npos, page.find(option)) << "the manual page lacks " << option;
}

TEST(ManualPage, HasTheCommandsVersion)
{
    const std::string version = versionText(); // "dorvalet 1.0.0\n"
    const std::string heading = headingOf(readPage());
    EXPECT_NE(std::string::npos, heading.find(version.substr(0, version.size() - 1)))
        << "the page's heading is " << heading;
}

} // namespace
} // namespace cli
