// The log of a session's host programs: what the real programs of drive Z: write on their own
// error output (a missing font, a deprecation warning) goes to one file, as a desktop keeps one,
// so that it never mixes with the command's own messages. While a log is open, every host
// program started gets it as its standard error; none is open on the simulated machine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace plat {

class ProgramErrorLog {
  public:
    // Makes the file, or empties the one of an earlier session, and opens it for the programs
    // started from now on. When it cannot be written, `problem` says why, and the programs'
    // error output goes nowhere until the log goes: never to this process's own.
    static std::unique_ptr<ProgramErrorLog> open(const std::filesystem::path& file,
                                                 std::string& problem);
    ~ProgramErrorLog(); // programs started later complain on this process's error output again
    ProgramErrorLog(const ProgramErrorLog&) = delete;
    ProgramErrorLog& operator=(const ProgramErrorLog&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // A program has written to it (false for a log that could not be written).
    bool holdsAnything() const;

  private:
    ProgramErrorLog(std::filesystem::path file, int descriptor, bool written);
    std::filesystem::path file_;
    int descriptor_ = -1;
    bool written_ = false; // descriptor_ is the file, not /dev/null
};

} // namespace plat
