// The profile store: WIN.INI as a real text file with the reading and writing rules of Windows.
//
// The store parses the file once and keeps its lines and an index of sections and keys in
// memory. Writes edit the lines in place; flush() makes every change since the last flush durable
// at once (a temporary file beside WIN.INI, flushed to disk, renamed over it). A change made to
// the file from outside is noticed at the next call (or, for a store that looks once per turn,
// in the next turn) and read afresh; changes of the store's own not yet written are then made
// again on what was read, so that neither is lost.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Told of what went wrong with the file itself (it cannot be read or replaced), for the operator.
using ProfileReporter = std::function<void(std::string_view message)>;

class ProfileStore {
  public:
    ProfileStore(std::filesystem::path file, ProfileReporter reporter);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Points the store at another file (after a change of the Windows directory). Pending changes
    // are flushed to the old file first.
    void setFile(std::filesystem::path file);
    const std::filesystem::path& file() const;

    // GetProfileString. A null key fills the buffer with the names of the section's keys, each
    // ended by a NUL, the list by a second NUL. A null default is the empty string. Returns the
    // number of characters copied, the final NUL not counted.
    int getString(const char* section, const char* key, const char* defaultValue, char* buffer,
                  int size);
    // GetProfileInt.
    unsigned getInt(const char* section, const char* key, int defaultValue);
    // WriteProfileString. A null key removes the section, a null value the key. False when the
    // call was refused (a name or value that would change the structure of the file, or a file
    // that cannot be read and so must not be replaced).
    bool writeString(const char* section, const char* key, const char* value);

    // Makes pending changes durable; reports and keeps them on failure. True when nothing is
    // left pending.
    bool flush();
    bool dirty() const;

    // For a caller that holds a lock across the calls of one turn and flushes when it gives the
    // lock up, as the machine does at every hand-over: from now on the three calls above look at
    // the file once per turn, at the first of them after a flush, instead of at every call. An
    // outside change is then seen at the next turn. The conveniences below look every time.
    void lookOncePerTurn();

    // Conveniences for the operator's side.
    std::optional<std::string> value(std::string_view section, std::string_view key);
    std::vector<std::string> keys(std::string_view section);
    bool hasSection(std::string_view section);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
