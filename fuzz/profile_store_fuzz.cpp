// Fuzz target: the profile store over any WIN.INI and any sequence of calls.
//
// The input holds a WIN.INI (its length in the first two bytes) and then the calls, each a byte
// for the kind of call and its arguments. Every read goes into a buffer of exactly the size it is
// given, so that a byte put down outside it is caught, and must leave its text NUL-ended within
// it and every byte behind that untouched. What the calls wrote is kept in a model; at the end the
// file is flushed, and every key written must read back as Windows reads the value written raw
// (trimmed, then one pair of quotes taken off), in the store that made the changes and in a new
// store that reads the file afresh, and the two stores must agree on every section of the file.
#include "fuzz_files.h"
#include "fuzz_input.h"
#include "profile_file_ops.h"
#include "profile_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

using plat::ProfileStore;
using plat::profile::FaultInjector;
using plat::profile::ScopedFileOps;

// Names and values that mean something to the store or to Dorvalet, so that the calls meet one
// another and the file's own sections often.
constexpr std::string_view kNames[] = {
    "windows",
    "Dorvalet",
    "load",
    "run",
    "Win0",
    "WIN0",
    " win0 ",
    "Win1",
    "Autosave",
    "a",
    "A",
    "",
    " ",
    ";a",
    "[a]",
    "a]",
    "a=b",
    "\"a\"",
    "'a'",
    "x\ry",
    "x\ny",
    "\x1a",
    "a\tb",
    "\x1a"
    "a",
    "#a",
};
constexpr std::string_view kValues[] = {
    "",
    "1",
    "0",
    " padded ",
    "\"quoted\"",
    "'single'",
    "\"",
    "\"\"",
    "'\"",
    "a ;b",
    "x\ny",
    "x\r",
    "\t",
    "C:\\APPS\\EDIT.EXE 1 10 10 410 310",
    "C:\\WINDOWS\\CLOCK.EXE 7 -4 -4 644 484",
    "= [x] ;",
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "profile_store_fuzz: %s\n", what.c_str());
    std::abort();
}

void require(bool holds, const std::string& what)
{
    if (!holds) fail(what);
}

// Names as the store compares them, written here again so that the model does not lean on the
// store's own rules: blanks (space, tab, ^Z) around them do not count, nor the case of A-Z.
std::string folded(std::string_view name)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\x1a'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string text(name);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A value as Windows reads it back after writing it raw, written here again for the same reason:
// the blanks at its edges go, then one pair of like quotes around what is left.
std::string readBack(std::string_view value)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\x1a'; };
    while (!value.empty() && blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                  value.back() == value.front();
    if (quoted) value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// What the calls have decided about keys: the value last written, as it reads back. Taking out a
// key or a section takes out every copy of its name; the model then expects nothing of it.
class Model {
  public:
    void set(std::string_view section, std::string_view key, std::string value)
    {
        sections_[folded(section)][folded(key)] = std::move(value);
    }
    void forget(std::string_view section, std::string_view key)
    {
        auto found = sections_.find(folded(section));
        if (found != sections_.end()) found->second.erase(folded(key));
    }
    void forgetSection(std::string_view section) { sections_.erase(folded(section)); }

    std::optional<std::string> expected(std::string_view section, std::string_view key) const
    {
        auto found = sections_.find(folded(section));
        if (found == sections_.end()) return std::nullopt;
        auto value = found->second.find(folded(key));
        if (value == found->second.end()) return std::nullopt;
        return value->second;
    }
    template <typename Visit> void forEachKey(Visit visit) const
    {
        for (const auto& [section, keys] : sections_)
            for (const auto& [key, value] : keys) visit(section, key, value);
    }
    std::vector<std::string> sectionNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : sections_) names.push_back(entry.first);
        return names;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

std::string shown(const std::optional<std::string>& value)
{
    return value ? "\"" + *value + "\"" : "<missing>";
}

// A buffer of exactly the size asked for, its bytes all set to a mark; one byte for size 0 or
// less, which the store must not touch.
constexpr char kMark = '\x55';

void checkUntouchedBehind(const std::vector<char>& buffer, std::size_t from)
{
    for (std::size_t i = from; i < buffer.size(); ++i)
        require(buffer[i] == kMark, "a read wrote behind the end of its text");
}

void checkValueRead(ProfileStore& store, const Model& model, const char* section, const char* key,
                    const char* defaultValue, int size)
{
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)), kMark);
    int count = store.getString(section, key, defaultValue, buffer.data(), size);
    if (size <= 0) {
        require(count == 0 && buffer[0] == kMark, "a read into a buffer of size 0 touched it");
        return;
    }
    require(count >= 0 && count < size, "a read gave a count outside its buffer");
    require(buffer[static_cast<std::size_t>(count)] == '\0', "a read did not end in a NUL");
    checkUntouchedBehind(buffer, static_cast<std::size_t>(count) + 1);
    std::optional<std::string> value;
    if (section != nullptr) value = store.value(section, key);
    if (std::optional<std::string> decided = section ? model.expected(section, key) : std::nullopt)
        require(value == decided, "key [" + std::string(section) + "] " + key + " reads " +
                                      shown(value) + ", not " + shown(decided));
    std::string whole = value.value_or(defaultValue ? defaultValue : "");
    std::string expected = whole.substr(0, static_cast<std::size_t>(size - 1));
    require(std::string(buffer.data(), static_cast<std::size_t>(count)) == expected,
            "a read gave other text than the value cut to its buffer");
}

// The list of key names: each name ends in a NUL and the list in a second one, within the buffer.
void checkNameList(ProfileStore& store, const char* section, int size)
{
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)), kMark);
    int count = store.getString(section, nullptr, nullptr, buffer.data(), size);
    if (size <= 0) {
        require(count == 0 && buffer[0] == kMark, "a list into a buffer of size 0 touched it");
        return;
    }
    require(count >= 0 && count < size, "a list gave a count outside its buffer");
    auto at = [&](int i) { return buffer[static_cast<std::size_t>(i)]; };
    bool ended = at(count) == '\0' && (count == 0 || at(count - 1) == '\0' ||
                                       (count + 1 < size && at(count + 1) == '\0'));
    require(ended, "a list of key names did not end in two NULs");
}

int bufferSize(fuzz::InputReader& input)
{
    std::uint8_t pick = input.byte();
    return pick == 0xFF ? 1024 : static_cast<int>(pick) - 2;
}

// As an editor saves: the same bytes in a new file put in the old one's place. The store must
// read it again and make its own pending changes once more on what it read.
void rewriteFromOutside(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = fuzz::readWholeFile(file);
    if (!bytes) return;
    std::filesystem::path temporary = file.parent_path() / "editor.tmp";
    fuzz::writeWholeFile(temporary, *bytes);
    std::filesystem::rename(temporary, file);
}

void flushWithFault(ProfileStore& store, fuzz::InputReader& input)
{
    FaultInjector faults(fuzz::fileOpsWithoutFsync());
    faults.limitWrites(1 + input.byte() % 64);
    faults.failAt(1 + input.byte() % 12, input.byte() % 2 ? ENOSPC : EIO);
    ScopedFileOps use(faults.ops());
    store.flush();
}

void runCall(ProfileStore& store, Model& model, fuzz::InputReader& input,
             const std::filesystem::path& file)
{
    std::uint8_t call = input.byte() % 10;
    std::string section = input.choice(kNames);
    std::string key = call <= 5 ? input.choice(kNames) : std::string();
    switch (call) {
    case 0:
    case 1: {
        std::string defaultValue = call == 1 ? input.choice(kValues) : std::string();
        checkValueRead(store, model, section.c_str(), key.c_str(),
                       call == 1 ? defaultValue.c_str() : nullptr, bufferSize(input));
        break;
    }
    case 2: {
        std::string value = input.choice(kValues);
        if (store.writeString(section.c_str(), key.c_str(), value.c_str()))
            model.set(section, key, readBack(value));
        break;
    }
    case 3:
        if (store.writeString(section.c_str(), key.c_str(), nullptr)) model.forget(section, key);
        break;
    case 4: store.getInt(section.c_str(), key.c_str(), input.byte()); break;
    case 5: checkValueRead(store, model, nullptr, key.c_str(), "default", bufferSize(input)); break;
    case 6: checkNameList(store, section.c_str(), bufferSize(input)); break;
    case 7:
        if (store.writeString(section.c_str(), nullptr, nullptr)) model.forgetSection(section);
        break;
    case 8: store.flush(); break;
    case 9:
        if (input.byte() % 2)
            rewriteFromOutside(file);
        else
            flushWithFault(store, input);
        break;
    }
}

// Section names as they stand in the file's header lines, so that the stores can be compared on
// every section and not only on those that the calls named.
std::set<std::string> headerNames(const std::string& text)
{
    std::set<std::string> names;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        std::string_view line(text.data() + start, end - start);
        std::size_t open = line.find_first_not_of(" \t\x1a");
        if (open != std::string_view::npos && line[open] == '[') {
            std::string_view inside = line.substr(open + 1);
            names.emplace(inside.substr(0, inside.find(']')));
        }
        start = end + 1;
    }
    return names;
}

void compareStores(ProfileStore& live, ProfileStore& fresh, const Model& model,
                   const std::string& text)
{
    model.forEachKey(
        [&](const std::string& section, const std::string& key, const std::string& value) {
            std::optional<std::string> read = fresh.value(section, key);
            require(read == value, "after the file was read again, [" + section + "] " + key +
                                       " reads " + shown(read) + ", not " + shown(value));
        });
    std::set<std::string> sections = headerNames(text);
    for (const std::string& name : model.sectionNames()) sections.insert(name);
    for (const std::string& section : sections) {
        std::vector<std::string> keys = live.keys(section);
        require(keys == fresh.keys(section), "the stores list other keys for [" + section + "]");
        for (const std::string& key : keys)
            require(live.value(section, key) == fresh.value(section, key),
                    "the stores read [" + section + "] " + key + " differently");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::Folder folder("profile-fuzz");
    static ScopedFileOps fast(fuzz::fileOpsWithoutFsync());
    fuzz::InputReader input(data, size);
    std::filesystem::path file = folder.path() / "WIN.INI";
    fuzz::writeWholeFile(file, input.text(input.number16()));

    Model model;
    std::vector<std::string> reports;
    {
        ProfileStore store(file, [&](std::string_view report) { reports.emplace_back(report); });
        for (int calls = 0; !input.empty() && calls < 200; ++calls)
            runCall(store, model, input, file);
        require(store.flush(), "a flush on a healthy disk failed: " +
                                   (reports.empty() ? std::string() : reports.back()));
        std::string text = fuzz::readWholeFile(file).value_or("");
        ProfileStore fresh(file, nullptr);
        compareStores(store, fresh, model, text);
    }
    std::filesystem::remove(file);
    return 0;
}
