// XDG_RUNTIME_DIR of a session: the one given to it, or a private folder (mode 0700) that the
// session makes and removes at its end.
#pragma once

#include <filesystem>
#include <string>

namespace xsession {

class RuntimeFolder {
  public:
    // The folder XDG_RUNTIME_DIR names when it is an absolute path to a folder; else a new
    // private folder under $TMPDIR (or /tmp). Empty path and `problem` set when neither can be.
    static RuntimeFolder giveOrMake(std::string& problem);
    RuntimeFolder(RuntimeFolder&& other) noexcept;
    RuntimeFolder& operator=(RuntimeFolder&& other) noexcept;
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    ~RuntimeFolder();

    const std::filesystem::path& path() const { return path_; }
    bool madeBySession() const { return made_; }
    // Removes a folder the session made, never crossing into a file system mounted below it (a
    // document portal's, whose files are the person's own). False with `problem` when something
    // was left.
    bool remove(std::string& problem);

  private:
    RuntimeFolder(std::filesystem::path path, bool made) : path_(std::move(path)), made_(made) {}
    std::filesystem::path path_;
    bool made_ = false;
};

} // namespace xsession
