#include "session_script.h"

#include "arguments.h"
#include "script_lexer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace cli {

std::string placeText(const Place& place)
{
    return place.source + ":" + std::to_string(place.line);
}

namespace {

// The words of a repeat's first and last lines, which are no commands: they shape the script.
constexpr std::string_view kRepeat = "repeat";
constexpr std::string_view kEndRepeat = "end-repeat";

bool beginsWith(const LexedLine& lexed, std::string_view keyword)
{
    return !lexed.words.front().quoted && lexed.words.front().text == keyword;
}

// Reads a script's lines in order into its steps, its errors and its repeats.
class ScriptReader {
  public:
    explicit ScriptReader(Script& script) : script_(script) {}

    void read(const Place& place, std::string_view line)
    {
        LexedLine lexed = lexLine(line);
        if (!lexed.error.empty()) {
            script_.errors.push_back({place, lexed.error});
        } else if (lexed.words.empty()) {
            return;
        } else if (beginsWith(lexed, kRepeat)) {
            beginRepeat(place, lexed.words);
        } else if (beginsWith(lexed, kEndRepeat)) {
            endRepeat(place, lexed.words);
        } else {
            addStep(place, lexed);
        }
    }

    // A repeat still open at the end is told at its own line, among the others in line order.
    void finish()
    {
        if (!open_) return;
        LineError error{open_->place, "repeat has no end-repeat"};
        auto later = [](const LineError& a, const LineError& b) {
            return a.place.line < b.place.line;
        };
        script_.errors.insert(
            std::upper_bound(script_.errors.begin(), script_.errors.end(), error, later), error);
        open_.reset();
    }

  private:
    void addStep(const Place& place, const LexedLine& lexed)
    {
        Step step{place, lexed.text, {}};
        if (std::string error = parseLine(lexed.words, step.parsed); !error.empty())
            script_.errors.push_back({place, error});
        else
            script_.steps.push_back(std::move(step));
    }

    // A bad count is told, and the repeat still begins, so that its end-repeat is not told too.
    void beginRepeat(const Place& place, const std::vector<Word>& words)
    {
        if (open_) {
            script_.errors.push_back(
                {place, "a repeat inside the repeat of line " + std::to_string(open_->place.line)});
            return;
        }
        long times = 0;
        std::string error = words.size() == 2 ? parseInteger(words[1].text, 1, 1000000, times)
                                              : std::string("takes one word: how many times");
        if (!error.empty()) script_.errors.push_back({place, "repeat " + error});
        open_ = Repeat{place, script_.steps.size(), 0, int(times)};
    }

    void endRepeat(const Place& place, const std::vector<Word>& words)
    {
        if (!open_) {
            script_.errors.push_back({place, "end-repeat without a repeat"});
            return;
        }
        // Told, and the repeat still ends here, so that it is not told as left open too.
        if (words.size() != 1) script_.errors.push_back({place, "end-repeat takes no words"});
        open_->end = script_.steps.size();
        if (open_->times > 0) script_.repeats.push_back(*open_);
        open_.reset();
    }

    Script& script_;
    std::optional<Repeat> open_;
};

} // namespace

Script parseScript(std::string_view source, std::string_view text)
{
    Script script;
    ScriptReader reader(script);
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        reader.read(Place{std::string(source), ++lineNumber}, line);
    }
    reader.finish();
    return script;
}

std::string readScript(const std::filesystem::path& file, Script& script)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return "cannot read the script " + file.string() + ": it is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the script " + file.string() + ": " + std::strerror(errno);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return "cannot read the script " + file.string() + ": " + std::strerror(errno);
    script = parseScript(file.string(), text.str());
    return "";
}

} // namespace cli
