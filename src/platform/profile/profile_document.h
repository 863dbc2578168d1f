// WIN.INI in memory: its lines exactly as they were read, and an index from folded names to the
// sections and keys among them.
//
// The lines sit in a linked list so that a line put in or taken out moves no other; the index
// holds positions in that list, so that finding, changing, adding or removing one key costs the
// same in a small file as in a large one. Only text() walks the whole file. After every change
// the index is what parsing text() afresh would give.
//
// A section that is removed is mostly written again at once (the session section is rewritten
// whole at every save), so the lines, key entries and index entries of a removed section are
// kept aside and taken again for the next new keys, text buffers included: rewriting a section
// of the same size then allocates next to nothing.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::profile {

class Document {
  public:
    Document() = default;
    explicit Document(std::string_view bytes);
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    // The index points into the line list, so a copy would point into the original.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    std::string text() const;

    // Names are taken as callers pass them: blanks around them do not count, nor the case of A-Z.
    bool hasSection(std::string_view section) const;
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // Each key name once, spelled as its first line has it, in file order; empty for a missing
    // section.
    std::vector<std::string_view> keyNames(std::string_view section) const;

    // Each returns whether the text changed. Names and the value must have passed the checks of
    // profile_text.h.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

  private:
    struct Line {
        std::string text;
        std::string end; // "\r\n", "\n", "\r", or empty for a last line without one
    };
    using LineRef = std::list<Line>::iterator;

    struct KeyLine {
        LineRef line;
        std::string folded;
        std::size_t valueStart;
    };
    using KeyRef = std::list<KeyLine>::iterator;

    // The lines of one name in file order: the first, the one that counts, and the rare later
    // ones, kept apart so that a name of one line needs no list of its own.
    struct SameName {
        KeyRef first;
        std::vector<KeyRef> later;
    };

    struct Section {
        LineRef header;
        std::list<KeyLine> keys; // every key line in file order, repeated names too
        std::unordered_map<std::string, SameName> byName;
    };

    void addLine(std::string_view text, std::string_view end, Section*& current);
    void indexKey(Section& section, LineRef line, std::string folded, std::size_t valueStart);
    const Section* findSection(std::string_view section) const;
    Section* findSection(std::string_view section);
    static const KeyLine* findKey(const Section& section, std::string_view key);
    // A line after anchor, its text empty (a spare keeps its buffer) and ended by CR LF.
    LineRef newLineAfter(LineRef anchor);
    void keepAside(Section& section);
    void appendSection(std::string_view section, std::string_view key, std::string_view value);

    using NameNode = std::unordered_map<std::string, SameName>::node_type;

    std::list<Line> lines_;
    // Sections of each folded name in file order; the first one is the one that counts.
    std::unordered_map<std::string, std::list<Section>> sections_;
    // What removed sections left, for new keys to take: lines, key entries, index entries.
    std::list<Line> spareLines_;
    std::list<KeyLine> spareKeys_;
    std::vector<NameNode> spareNames_;
    // The section found last and the name it was asked by; none after a section is removed.
    mutable std::string lastSectionAsked_;
    mutable const Section* lastSection_ = nullptr;
};

} // namespace plat::profile
