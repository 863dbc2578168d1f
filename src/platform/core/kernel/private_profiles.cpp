/*
 * Maps a file name given by a program to one ProfileStore per host file and passes the profile
 * calls on to it. storeNamed turns the name into a DOS path and then a host path; PrivateProfiles
 * opens the store on first use and hands back the same one afterwards, so later calls see its
 * pending changes.
 */
#include "private_profiles.h"

#include "kernel_state.h"

namespace plat {

ProfileStore& PrivateProfiles::store(const std::filesystem::path& hostFile)
{
    // The lookup inserts an empty pointer for a new path, filled just below. The reference
    // returned stays valid while other files are added, until reset.
    std::unique_ptr<ProfileStore>& store = stores_[hostFile];
    if (!store) {
        store = std::make_unique<ProfileStore>(hostFile, reporter_);
        store->lookOncePerTurn();
    }
    return *store;
}

void PrivateProfiles::flush()
{
    for (auto& [path, store] : stores_) store->flush();
}

void PrivateProfiles::reset()
{
    // Pending changes live in the stores, so they must be written before the stores are destroyed.
    flush();
    stores_.clear();
}

namespace {

// The store of a file named by a program, or null for a name that has no place on the disk.
ProfileStore* storeNamed(LPCSTR fileName)
{
    KernelState& m = kernelState();
    if (!fileName || !*fileName) return nullptr;
    std::string name(fileName);
    // A name with neither backslash nor colon is a bare one: with the Windows directory
    // C:\WINDOWS, APP.INI becomes C:\WINDOWS\APP.INI. Other names go to the parser as given.
    if (name.find_first_of("\\:") == std::string::npos) {
        std::string directory = m.windowsDirectory();
        name = directory + (directory.back() == '\\' ? "" : "\\") + name;
    }
    std::optional<DosPath> path = m.disk.parse(name);
    // Files on the host drive get no store, so reads of them yield the default and writes return
    // FALSE.
    if (!path || m.disk.isHostDrive(path->drive)) return nullptr;
    std::optional<std::filesystem::path> host = m.disk.hostPathFor(*path);
    if (!host) return nullptr;
    return &m.privateProfiles.store(*host);
}

} // namespace

} // namespace plat

using namespace plat;

int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR fileName)
{
    ProfileStore* store = storeNamed(fileName);
    if (!store) {
        // No file: the default, as for a missing key.
        if (!buffer || size <= 0) return 0;
        std::string value = defaultValue ? defaultValue : "";
        // The size includes the terminator: a size of 4 with the default "hello" copies "hel" and
        // returns 3.
        std::size_t count = std::min(value.size(), std::size_t(size - 1));
        value.copy(buffer, count);
        buffer[count] = '\0';
        return int(count);
    }
    return store->getString(section, key, defaultValue, buffer, size);
}

UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName)
{
    ProfileStore* store = storeNamed(fileName);
    return store ? UINT(store->getInt(section, key, defaultValue)) : UINT(defaultValue);
}

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    ProfileStore* store = storeNamed(fileName);
    // FALSE covers both a name without a store and a write the store reports as failed.
    return store && store->writeString(section, key, value) ? TRUE : FALSE;
}
