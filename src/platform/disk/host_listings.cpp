/*
 * Finds how a host folder really spells an upper-cased DOS name. When asked to remember,
 * spellingIn reads the whole folder into a Listing and answers later lookups from it while the
 * folder's identity and change time still match; otherwise scan reads the folder for that one
 * name. The kept listings are shared between threads under listingsLock, which is not held while a
 * folder is read.
 */
#include "host_listings.h"
#include "dos_names.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace plat {

namespace {

// A folder unchanged for a second: its next change carries a later change time.
constexpr int64_t kSettledNs = 1'000'000'000;
constexpr auto kKept = std::chrono::seconds(5);
constexpr std::size_t kMostListings = 8;

struct Listing {
    fs::path folder;
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    std::chrono::steady_clock::time_point read;
    std::unordered_map<std::string, std::string> spellings; // upper-cased name: the one that wins
};

std::mutex listingsLock;
std::vector<Listing> listings; // the oldest is replaced first

int64_t nanosecondsOf(const timespec& time)
{
    return int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The device and inode notice another folder put at the same path; the change time notices names
// added, removed or renamed.
bool sameFolder(const struct stat& status, const Listing& listing)
{
    return status.st_dev == listing.device && status.st_ino == listing.inode &&
           status.st_ctim.tv_sec == listing.changed.tv_sec &&
           status.st_ctim.tv_nsec == listing.changed.tv_nsec;
}

// Calls take(name) for each name of the folder.
template <typename Take> void readFolder(const fs::path& folder, std::error_code& code, Take take)
{
    // The error_code forms end the loop on a failure instead of throwing, so callers must test
    // code before they use what was taken.
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        take(it->path().filename().string());
}

std::string scan(const fs::path& folder, std::string_view upper, std::error_code& code)
{
    std::string best;
    readFolder(folder, code, [&](std::string candidate) {
        // Comparing sizes first spares most names the upper-cased copy. Of several matches the
        // smallest by bytes wins, whatever order the folder is read in: "README" beats "Readme".
        if (candidate.size() == upper.size() && upperDos(candidate) == upper &&
            (best.empty() || candidate < best))
            best = std::move(candidate);
    });
    // After a failed read the best so far is dropped, since an unread name might have won.
    return code ? std::string() : best;
}

std::string lookUp(const Listing& listing, std::string_view upper)
{
    auto found = listing.spellings.find(std::string(upper));
    return found == listing.spellings.end() ? std::string() : found->second;
}

void keep(Listing listing)
{
    std::lock_guard lock(listingsLock);
    // Leaves at most one listing per folder, and puts a refreshed one at the back, so the front is
    // the oldest.
    std::erase_if(listings, [&](const Listing& old) { return old.folder == listing.folder; });
    if (listings.size() >= kMostListings) listings.erase(listings.begin());
    listings.push_back(std::move(listing));
}

} // namespace

std::string spellingIn(const fs::path& folder, std::string_view upper, bool remember,
                       std::error_code& code)
{
    struct stat before {};
    // If stat fails, scan tries the folder itself and reports the error through code.
    if (!remember || stat(folder.c_str(), &before) != 0) return scan(folder, upper, code);
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(listingsLock);
        for (const Listing& listing : listings)
            if (listing.folder == folder && sameFolder(before, listing) &&
                now - listing.read < kKept)
                return lookUp(listing, upper);
    }
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    Listing listing{folder, before.st_dev, before.st_ino, before.st_ctim, now, {}};
    readFolder(folder, code, [&](std::string name) {
        auto [entry, made] = listing.spellings.try_emplace(upperDos(name), name);
        // Must keep the same winner as scan, or the answer would depend on remember.
        if (!made && name < entry->second) entry->second = std::move(name);
    });
    if (code) return {};
    // Taken before keep moves the listing away.
    std::string best = lookUp(listing, upper);
    struct stat after {};
    // Two changes close together can carry the same change time, so a fresh one proves nothing. A
    // folder changed 0.4 s before the read is answered but not kept; one changed 3 s before is
    // kept, provided the second stat shows no change during the read.
    if (nanosecondsOf(wall) - nanosecondsOf(before.st_ctim) > kSettledNs &&
        stat(folder.c_str(), &after) == 0 && sameFolder(after, listing))
        keep(std::move(listing));
    return best;
}

} // namespace plat
