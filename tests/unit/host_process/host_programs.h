// Small host programs for the tests: shell scripts written into a temporary folder.
#pragma once

#include "disk/temp_folder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

// Writes a file below folder with these permission bits, and gives its path.
inline std::filesystem::path writeHostFile(const TempFolder& folder, const std::string& name,
                                           std::string_view text, mode_t mode)
{
    folder.write(name, text);
    std::filesystem::path path = folder.path() / name;
    ::chmod(path.c_str(), mode);
    return path;
}

inline std::filesystem::path writeScript(const TempFolder& folder, const std::string& name,
                                         std::string_view body)
{
    return writeHostFile(folder, name, "#!/bin/sh\n" + std::string(body) + "\n", 0755);
}

// Waits until a program has made the file that says it is ready; false after a long while, so
// that a broken program fails the test instead of hanging it.
inline bool waitForFile(const std::filesystem::path& path)
{
    for (int i = 0; i < 2000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return std::filesystem::exists(path);
}

// A host process of the test's own that runs until it is ended: a child that waits for the end
// of a pipe. end() lets it go and reaps it; release() lets it go and leaves it to be reaped.
class LiveChild {
  public:
    LiveChild()
    {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            char byte;
            ::close(fds[1]);
            (void)!::read(fds[0], &byte, 1);
            ::_exit(0);
        }
        ::close(fds[0]);
        release_ = fds[1];
    }
    ~LiveChild() { end(); }
    LiveChild(const LiveChild&) = delete;
    LiveChild& operator=(const LiveChild&) = delete;

    int pid() const { return pid_; }
    void release()
    {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
    }
    void end()
    {
        release();
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    int pid_ = -1;
    int release_ = -1;
};
