// A driver of our own for the fuzz targets, for builds without libFuzzer. It runs every file of
// the seed corpus through the target, then a fixed number of inputs made from the seeds by
// deterministic mutation, so that the test command tries each target on the same inputs on
// every run and on every machine.
//
//   TARGET [--mutations N] [--seed S] [--dict FILE] CORPUS...
//
// CORPUS is a file or a folder of files; a crash file written by this driver or by libFuzzer can
// be given alone, with --mutations 0, to run that one input again. When the target fails (an
// abort, a crash, a sanitizer's report), the input is first written to replay-crash-N in the
// working directory, N being its number in the run.
#include "replay_mutator.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using fuzz::Bytes;

struct Options {
    long mutations = 1000;
    std::uint64_t seed = 1;
    std::string dictionary;
    std::vector<std::string> corpus;
};

// What a signal handler needs to leave the input behind: set before each input is run.
const Bytes* runningInput = nullptr;
long runningNumber = 0;

void writeRunningInput(int signal)
{
    char name[64];
    std::snprintf(name, sizeof name, "replay-crash-%ld", runningNumber);
    int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0 && runningInput != nullptr) {
        [[maybe_unused]] ssize_t written = ::write(fd, runningInput->data(), runningInput->size());
        ::close(fd);
    }
    char note[96];
    int length = std::snprintf(note, sizeof note, "replay: the input that failed is in %s\n", name);
    [[maybe_unused]] ssize_t shown = ::write(STDERR_FILENO, note, static_cast<std::size_t>(length));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void leaveInputOnFailure()
{
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, writeRunningInput);
}

bool readNumber(std::string_view text, auto& number)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// The reason when the arguments are bad.
std::string parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool takesValue = argument == "--mutations" || argument == "--seed" || argument == "--dict";
        if (takesValue && i + 1 == argc) return std::string(argument) + " needs a value";
        if (argument == "--mutations" && !readNumber(argv[++i], options.mutations))
            return "--mutations takes a count, not " + std::string(argv[i]);
        else if (argument == "--seed" && !readNumber(argv[++i], options.seed))
            return "--seed takes a number, not " + std::string(argv[i]);
        else if (argument == "--dict")
            options.dictionary = argv[++i];
        else if (!takesValue)
            options.corpus.emplace_back(argument);
    }
    if (options.corpus.empty()) return "no corpus was named";
    return "";
}

std::string readWhole(const std::filesystem::path& file, Bytes& bytes)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) return "cannot read " + file.string() + ": " + std::strerror(errno);
    std::string content = text.str();
    bytes.assign(content.begin(), content.end());
    return "";
}

// Files in name order, so that the run does not depend on the order of the folder.
std::string readCorpus(const std::vector<std::string>& paths, std::vector<Bytes>& seeds)
{
    for (const std::string& path : paths) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(path, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(path);
        }
        if (error) return "cannot read the folder " + path + ": " + error.message();
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            Bytes bytes;
            if (std::string problem = readWhole(file, bytes); !problem.empty()) return problem;
            seeds.push_back(std::move(bytes));
        }
    }
    if (seeds.empty()) return "the corpus holds no file";
    return "";
}

void run(const Bytes& input)
{
    runningInput = &input;
    ++runningNumber;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    runningInput = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<Bytes> seeds;
    std::vector<Bytes> dictionary;
    std::string problem = parseOptions(argc, argv, options);
    if (problem.empty()) problem = readCorpus(options.corpus, seeds);
    if (problem.empty() && !options.dictionary.empty())
        problem = fuzz::readDictionary(options.dictionary, dictionary);
    if (!problem.empty()) {
        std::cerr << argv[0] << ": " << problem << "\n"
                  << "usage: " << argv[0]
                  << " [--mutations N] [--seed S] [--dict FILE] CORPUS...\n";
        return 2;
    }
    leaveInputOnFailure();
    for (const Bytes& seed : seeds) run(seed);
    fuzz::Mutator mutator(seeds, dictionary, options.seed);
    for (long i = 0; i < options.mutations; ++i) run(mutator.next());
    std::cout << std::filesystem::path(argv[0]).filename().string() << ": " << runningNumber
              << " inputs run (" << seeds.size() << " seeds, " << options.mutations
              << " mutations), none failed\n";
    return 0;
}
