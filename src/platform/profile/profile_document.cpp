#include "profile_document.h"

#include "profile_text.h"

#include <iterator>
#include <utility>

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
        indexKey(*current, line, foldName(reading.name), reading.valueStart);
    }
}

void Document::indexKey(Section& section, LineRef line, std::string folded, std::size_t valueStart)
{
    if (spareKeys_.empty()) {
        section.keys.push_back(KeyLine{line, folded, valueStart});
    } else {
        section.keys.splice(section.keys.end(), spareKeys_, spareKeys_.begin());
        KeyLine& spare = section.keys.back();
        spare.line = line;
        spare.folded = folded;
        spare.valueStart = valueStart;
    }
    KeyRef key = std::prev(section.keys.end());
    if (spareNames_.empty()) {
        auto [same, added] = section.byName.try_emplace(std::move(folded), SameName{key, {}});
        if (!added) same->second.later.push_back(key);
        return;
    }
    NameNode node = std::move(spareNames_.back());
    spareNames_.pop_back();
    node.key() = std::move(folded);
    node.mapped().first = key;
    node.mapped().later.clear();
    auto inserted = section.byName.insert(std::move(node));
    if (!inserted.inserted) {
        inserted.position->second.later.push_back(key);
        spareNames_.push_back(std::move(inserted.node));
    }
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
    // A caller asks for the same section many times over (a save writes every key of its own),
    // spelled the same way each time: that spelling is compared before any folding or hashing.
    if (lastSection_ && section == lastSectionAsked_) return lastSection_;
    auto found = sections_.find(foldName(section));
    if (found == sections_.end()) return nullptr;
    lastSectionAsked_.assign(section);
    lastSection_ = &found->second.front();
    return lastSection_;
}

Document::Section* Document::findSection(std::string_view section)
{
    return const_cast<Section*>(std::as_const(*this).findSection(section));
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

Document::LineRef Document::newLineAfter(LineRef anchor)
{
    if (anchor->end.empty()) anchor->end = kNewLineEnd;
    LineRef next = std::next(anchor);
    if (spareLines_.empty()) return lines_.insert(next, Line{{}, std::string(kNewLineEnd)});
    lines_.splice(next, spareLines_, spareLines_.begin());
    LineRef line = std::prev(next);
    line->text.clear();
    line->end = kNewLineEnd;
    return line;
}

void Document::keepAside(Section& section)
{
    for (const KeyLine& key : section.keys) spareLines_.splice(spareLines_.end(), lines_, key.line);
    spareLines_.splice(spareLines_.end(), lines_, section.header);
    spareKeys_.splice(spareKeys_.end(), section.keys);
    while (!section.byName.empty())
        spareNames_.push_back(section.byName.extract(section.byName.begin()));
}

void Document::appendSection(std::string_view section, std::string_view key, std::string_view value)
{
    std::string_view name = trimBlanks(section);
    LineRef header = lines_.empty()
                         ? lines_.insert(lines_.end(), Line{{}, std::string(kNewLineEnd)})
                         : newLineAfter(std::prev(lines_.end()));
    header->text.append(1, '[').append(name).push_back(']');
    Section& added = sections_[foldName(name)].emplace_back(Section{header, {}, {}});
    // A section written anew after a removal (the session section at every save) gets room for
    // as many keys as were kept aside, so that its index does not grow step by step.
    added.byName.reserve(spareNames_.size());
    setValue(section, key, value);
}

bool Document::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    Section* found = findSection(section);
    if (found == nullptr) {
        appendSection(section, key, value);
        return true;
    }
    std::string folded = foldName(key);
    auto existing = found->byName.find(folded);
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
    LineRef line = newLineAfter(anchor);
    std::string& text = line->text;
    text.reserve(name.size() + 1 + value.size() + 2);
    text.append(name).push_back('=');
    appendValue(text, value);
    // A value's own leading blanks take the place of those after the equals sign.
    const std::size_t valueStart = readLine(text).valueStart;
    indexKey(*found, line, std::move(folded), valueStart);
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
    for (Section& copy : found->second) keepAside(copy);
    sections_.erase(found);
    lastSection_ = nullptr;
    return true;
}

} // namespace plat::profile
