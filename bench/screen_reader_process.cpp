#include "screen_reader_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace brelquin::bench {
namespace {

// The next line of `fd`, without its line break; empty at the end.
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    return line;
}

}  // namespace

ScreenReader::ScreenReader(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
    if (spawned != 0) {
        pid_ = -1;
        return;
    }
    listening_ = readLine(out_) == "listening";
}

std::string ScreenReader::stop() {
    std::string heard;
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        heard = readLine(out_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
    return heard;
}

ScreenReader::~ScreenReader() {
    stop();
}

}  // namespace brelquin::bench
