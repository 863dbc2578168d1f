/*
 * Runs an X server as a child process. Server::start spawns the program with a pipe on its
 * descriptor 3, waits in readDisplayNumber for the number written there, and keeps it with a
 * leading ":" as the display name. The Server object owns the process id, and its destructor ends
 * the process.
 */
#include "servers.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace x11 {
namespace {

constexpr int kStartTimeoutMs = 20000;

// Reads the display number that the server writes once it is ready (-displayfd).
std::string readDisplayNumber(int fd, pid_t pid)
{
    std::string number;
    // Only polls that bring nothing count, an interrupted one as a full 100 ms, so 200 of them
    // reach the limit.
    for (int waited = 0; waited < kStartTimeoutMs;) {
        pollfd ready{fd, POLLIN, 0};
        int result = poll(&ready, 1, 100);
        if (result < 0 && errno != EINTR) break;
        if (result > 0) {
            char buffer[32];
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            number.append(buffer, std::size_t(got));
            // The number may come in pieces; the newline marks it whole.
            if (number.find('\n') != std::string::npos) break;
        } else {
            waited += 100;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) return "";
    }
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    return number;
}

} // namespace

std::unique_ptr<Server> Server::start(ServerKind kind, int width, int height, std::string& error)
{
    const char* program = kind == ServerKind::Xvfb ? "Xvfb" : "Xephyr";
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = std::string("cannot start ") + program + ": " + std::strerror(errno);
        return nullptr;
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string fd = "3";
    std::vector<std::string> words = {program, "-displayfd", fd, "-nolisten", "tcp"};
    if (kind == ServerKind::Xvfb) {
        words.insert(words.end(), {"-screen", "0", size + "x24"});
    } else {
        words.insert(words.end(), {"-screen", size, "-title", "Dorvalet: Windows 3.1"});
    }
    std::vector<char*> argv;
    // argv points into the strings of `words`, which must stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    // The server's chatter goes nowhere; its failure shows as a display that never comes.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. While this one stayed open, the pipe would not report its end
    // when the server exits.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        error = std::string("cannot start ") + program + ": " + std::strerror(spawned) +
                " (scripts/setup installs it)";
        return nullptr;
    }
    // The object takes the process before the wait, so a server that gives no number in time is
    // stopped by the destructor on the early return.
    std::unique_ptr<Server> server(new Server);
    server->pid_ = pid;
    std::string number = readDisplayNumber(pipeEnds[0], pid);
    close(pipeEnds[0]);
    if (number.empty()) {
        error = std::string(program) + " did not start a display";
        return nullptr;
    }
    server->displayName_ = ":" + number;
    return server;
}

Server::~Server()
{
    // kill with 0 or -1 would signal many processes instead of one.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // The server gets about a second, 50 waits of 20 ms, to leave by itself before SIGKILL.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        usleep(20000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

} // namespace x11
