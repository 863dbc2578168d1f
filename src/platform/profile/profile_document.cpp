#include "profile_document.h"

#include "profile_text.h"

#include <iterator>

namespace plat::profile {

namespace {

constexpr std::string_view kNewLineEnd = "\r\n";

} // namespace

Document::Document(std::string_view bytes)
{
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            addLine(bytes.substr(start), {}, current);
            break;
        }
        std::size_t endSize = bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        addLine(bytes.substr(start, stop - start), bytes.substr(stop, endSize), current);
        start = stop + endSize;
    }
}

void Document::addLine(std::string_view text, std::string_view end, Section*& current)
{
    LineRef line = lines_.insert(lines_.end(), Line{std::string(text), std::string(end)});
    LineReading reading = readLine(line->text);
    if (reading.kind == LineKind::Header) {
        current = &sections_[foldName(reading.name)].emplace_back(Section{line, {}, {}});
    } else if (reading.kind == LineKind::Key && current != nullptr) {
        indexKey(*current, line, reading.name, reading.valueStart);
    }
}

void Document::indexKey(Section& section, LineRef line, std::string_view name,
                        std::size_t valueStart)
{
    std::string folded = foldName(name);
    KeyRef key = section.keys.insert(section.keys.end(), KeyLine{line, folded, valueStart});
    auto [same, added] = section.byName.try_emplace(std::move(folded), SameName{key, {}});
    if (!added) same->second.later.push_back(key);
}

std::string Document::text() const
{
    std::size_t size = 0;
    for (const Line& line : lines_) size += line.text.size() + line.end.size();
    std::string text;
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.text;
        text += line.end;
    }
    return text;
}

const Document::Section* Document::findSection(std::string_view section) const
{
    auto found = sections_.find(foldName(section));
    return found == sections_.end() ? nullptr : &found->second.front();
}

Document::Section* Document::findSection(std::string_view section)
{
    auto found = sections_.find(foldName(section));
    return found == sections_.end() ? nullptr : &found->second.front();
}

const Document::KeyLine* Document::findKey(const Section& section, std::string_view key)
{
    auto found = section.byName.find(foldName(key));
    return found == section.byName.end() ? nullptr : &*found->second.first;
}

bool Document::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

std::optional<std::string_view> Document::value(std::string_view section,
                                                std::string_view key) const
{
    const Section* found = findSection(section);
    const KeyLine* keyLine = found ? findKey(*found, key) : nullptr;
    if (keyLine == nullptr) return std::nullopt;
    return valueOfKeyLine(keyLine->line->text, keyLine->valueStart);
}

std::vector<std::string_view> Document::keyNames(std::string_view section) const
{
    std::vector<std::string_view> names;
    const Section* found = findSection(section);
    if (found == nullptr) return names;
    for (auto key = found->keys.begin(); key != found->keys.end(); ++key) {
        if (found->byName.at(key->folded).first == key)
            names.push_back(readLine(key->line->text).name);
    }
    return names;
}

Document::LineRef Document::insertLineAfter(LineRef anchor, std::string text)
{
    if (anchor->end.empty()) anchor->end = kNewLineEnd;
    return lines_.insert(std::next(anchor), Line{std::move(text), std::string(kNewLineEnd)});
}

void Document::appendSection(std::string_view section, std::string_view key, std::string_view value)
{
    std::string name(trimBlanks(section));
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = kNewLineEnd;
    LineRef header = lines_.insert(lines_.end(), Line{'[' + name + ']', std::string(kNewLineEnd)});
    sections_[foldName(name)].push_back(Section{header, {}, {}});
    setValue(section, key, value);
}

bool Document::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    Section* found = findSection(section);
    if (found == nullptr) {
        appendSection(section, key, value);
        return true;
    }
    auto existing = found->byName.find(foldName(key));
    if (existing != found->byName.end()) {
        KeyLine& keyLine = *existing->second.first;
        if (valueOfKeyLine(keyLine.line->text, keyLine.valueStart) == value) return false;
        // The line keeps all that comes before its value: indent, spelling and spacing.
        std::string text = keyLine.line->text.substr(0, keyLine.valueStart);
        appendValue(text, value);
        if (text == keyLine.line->text) return false;
        // Where the value now begins, as a read of the file would find it.
        keyLine.valueStart = readLine(text).valueStart;
        keyLine.line->text = std::move(text);
        return true;
    }
    std::string_view name = trimBlanks(key);
    LineRef anchor = found->keys.empty() ? found->header : found->keys.back().line;
    std::string text;
    text.reserve(name.size() + 1 + value.size() + 2);
    text.append(name).push_back('=');
    appendValue(text, value);
    std::size_t valueStart = readLine(text).valueStart;
    LineRef line = insertLineAfter(anchor, std::move(text));
    indexKey(*found, line, name, valueStart);
    return true;
}

bool Document::removeKey(std::string_view section, std::string_view key)
{
    Section* found = findSection(section);
    if (found == nullptr) return false;
    auto existing = found->byName.find(foldName(key));
    if (existing == found->byName.end()) return false;
    // Every line of that name goes: a deleted key must not give way to a forgotten copy of it.
    SameName& lines = existing->second;
    lines.later.insert(lines.later.begin(), lines.first);
    for (KeyRef keyLine : lines.later) {
        lines_.erase(keyLine->line);
        found->keys.erase(keyLine);
    }
    found->byName.erase(existing);
    return true;
}

bool Document::removeSection(std::string_view section)
{
    auto found = sections_.find(foldName(section));
    if (found == sections_.end()) return false;
    // Every section of that name goes, so that a removed section does not give way to an old copy
    // further down the file (the session section is rewritten whole). Comments and other lines
    // that are no keys stay where they are.
    for (Section& copy : found->second) {
        for (const KeyLine& key : copy.keys) lines_.erase(key.line);
        lines_.erase(copy.header);
    }
    sections_.erase(found);
    return true;
}

} // namespace plat::profile
