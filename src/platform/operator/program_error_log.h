// The log of a session's host programs: what the real programs of drive Z: write on their own
// error output (a missing font, a deprecation warning) goes to one file, as a desktop keeps one,
// so that it never mixes with the command's own messages. While a log is open, every host
// program started gets it as its standard error; none is open on the simulated machine.
//
// The log is bounded, so that no program that warns in a loop can fill the disk that holds the
// session: the programs write into a pipe, and the log keeps the first kProgramLogBound bytes of
// what comes through it and counts the rest, which a last line of the file tells.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace plat {

constexpr std::size_t kProgramLogBound = std::size_t(1) << 20;

class ProgramErrorLog {
  public:
    // Makes the file, or empties the one of an earlier session, and opens it for the programs
    // started from now on. When it cannot be written, `problem` says why, and the programs'
    // error output goes nowhere until the log goes: never to this process's own.
    static std::unique_ptr<ProgramErrorLog> open(const std::filesystem::path& file,
                                                 std::string& problem,
                                                 std::size_t bound = kProgramLogBound);
    // Programs started later complain on this process's error output again. What the programs
    // wrote past the bound is told at the end of the file.
    ~ProgramErrorLog();
    ProgramErrorLog(const ProgramErrorLog&) = delete;
    ProgramErrorLog& operator=(const ProgramErrorLog&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // A program has written to it (false for a log that could not be written), once what the
    // programs wrote so far has come through.
    bool holdsAnything() const;

  private:
    ProgramErrorLog(std::filesystem::path file, int descriptor, std::size_t bound);
    bool startCopying();
    void copy(); // on its own thread: from the pipe into the file, up to the bound
    void take(const char* bytes, std::size_t count);
    void settle() const; // waits a little for what stands in the pipe to be taken

    std::filesystem::path file_;
    int descriptor_ = -1; // the file, or -1 when it cannot be written
    std::size_t bound_ = 0;
    int programsEnd_ = -1; // the pipe's end the programs write to
    int logEnd_ = -1;      // the end read into the file
    int stopWrite_ = -1;   // a byte here stops the copy
    int stopRead_ = -1;
    std::atomic<uint64_t> kept_{0};
    std::atomic<uint64_t> dropped_{0};
    std::atomic<bool> copying_{false}; // a read is being written out
    std::thread copier_;
};

} // namespace plat
