// The simulated disk: each DOS drive is a folder of the world (drives/C holds C:\), and DOS
// paths are matched case-insensitively onto its files. No DOS path leaves its drive's folder:
// "..", symbolic links and host paths cannot reach outside it.
//
// On a real display the disk may also have drive Z:, the host's own file system (Z:\USR\BIN is
// /usr/bin). Its names match in the same way, component by component; its symbolic links are the
// host's and are followed; and nothing is ever written, removed or made there. Without it, Z: is
// a drive of the world like any other, so that the simulated machine stays within its world.
//
// The disk also keeps the MS-DOS state that programs share: the current drive and the current
// directory of each drive.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A DOS path after parsing: drive letter (upper case) and the directory names below the root,
// upper case, with "." and ".." resolved.
struct DosPath {
    char drive = 'C';
    std::vector<std::string> parts;
    std::string text() const;          // "C:\APPS\EDIT.EXE", "C:\" for the root
    std::string directoryText() const; // the path of the parent: "C:\APPS", "C:\" at the root
    std::string fileName() const;      // the last part, "" at the root
};

enum class DiskError {
    None,
    FileNotFound,
    PathNotFound,
    InvalidPath,
    AccessDenied,
    IoError,
    LinkLoop, // symbolic links on Z: that lead round in a circle
    ReadOnly, // a write, removal or new folder on Z:
};

constexpr char kHostDrive = 'Z';

const char* diskErrorText(DiskError error);

struct HostEntry;
class HostFileReader;

class Disk {
  public:
    explicit Disk(std::filesystem::path drivesRoot);

    // Drive Z: onto hostRoot (the machine gives "/"), or with nullopt no host drive: the default.
    void setHostDrive(std::optional<std::filesystem::path> hostRoot);
    const std::optional<std::filesystem::path>& hostRoot() const { return hostRoot_; }
    bool isHostDrive(char drive) const { return hostRoot_ && drive == kHostDrive; }

    // Parses a full or relative DOS path against the current drive and directories. InvalidPath
    // for an empty path, a bad drive, a name with characters DOS refuses, or a ".." above the root.
    std::optional<DosPath> parse(std::string_view dosPath, DiskError* error = nullptr) const;

    // The host path of an existing file or folder; PathNotFound when a folder on the way is
    // missing, FileNotFound when only the last part is; AccessDenied for a symbolic link (LinkLoop
    // for a loop of them on Z:). On Z: the path is the names matched, not the links' targets.
    std::optional<std::filesystem::path> locate(const DosPath& path,
                                                DiskError* error = nullptr) const;
    bool isFile(const DosPath& path) const;
    bool isDirectory(const DosPath& path) const;
    bool driveExists(char drive) const;

    DiskError readFile(const DosPath& path, std::string& contents) const;
    // Opens a file to be read as its reader asks (host_files.h), with the checks of readFile.
    DiskError openFile(const DosPath& path, std::unique_ptr<HostFileReader>& reader) const;
    // Writes a file, making the folders (and the drive's folder) it needs; new names upper case.
    // Writing and removing on Z: give ReadOnly.
    DiskError writeFile(const DosPath& path, std::string_view contents);
    DiskError removeFile(const DosPath& path);
    // The host path where this DOS path is or would be (folders on the way must exist, matched
    // case-insensitively; the last part may be missing). For files the machine itself keeps and
    // writes, such as WIN.INI: so ReadOnly on Z:.
    std::optional<std::filesystem::path> hostPathFor(const DosPath& path,
                                                     DiskError* error = nullptr) const;

    // MS-DOS state.
    int selectDisk(int drive); // 0 = A:; returns the number of drives (26)
    DiskError changeDirectory(std::string_view dosPath);
    char currentDrive() const;
    std::string currentDirectory() const; // of the current drive, e.g. "C:\DORVALET"
    // The host folder of the current directory when the current drive is Z:.
    std::optional<std::filesystem::path> currentHostFolder() const;
    void resetDosState(const DosPath& directory); // at boot: current drive and directory

  private:
    DiskError lookUp(const DosPath& path, HostEntry& entry) const;

    std::filesystem::path root_;
    std::optional<std::filesystem::path> hostRoot_;
    char currentDrive_ = 'C';
    std::string currentDirs_[26]; // per drive, the parts below the root joined by '\', "" = root
};

} // namespace plat
