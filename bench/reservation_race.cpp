// Races another program against the rename where the file system has neither the no-replace
// rename nor hard links (exFAT through FUSE), so that the new name is first reserved by an empty
// file: in each try a racer waits for the new name to appear as an empty file and then either
// writes into it, or saves its own file over it (a temporary renamed onto it), while the program
// renames its file onto the name. Counts how often the racer's data or file was lost although the
// rename reported success, and when its act fell against the rename's last check of the
// reservation; and checks that the program's own file is never lost.
//
//   brelquin_race FOLDER [--tries N] [--racer write|replace] [--force-fallback]
//
// FOLDER should be on such a file system; --force-fallback makes the rename take that way anywhere
// by refusing the no-replace flag and hard links, as such a file system does.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/file_rename.h"

namespace {

bool writeFile(const std::string& path, const char* content) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto length = static_cast<ssize_t>(std::strlen(content));
    const bool whole = write(fd, content, static_cast<std::size_t>(length)) == length;
    return close(fd) == 0 && whole;
}

std::optional<std::string> readFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return text;
}

enum class Racer { Write, Replace };

using Clock = std::chrono::steady_clock;

// When the rename began its last check of the reservation and when it began the rename onto it,
// as seen through the rename's system calls.
brelquin::RenameSystemCalls systemCalls;
Clock::time_point lastCheck, renameStart;

int timedStatus(int folder, const char* name, brelquin::FileStatus* status) {
    lastCheck = Clock::now();
    return systemCalls.status(folder, name, status);
}
int timedRename(int fromFolder, const char* from, int toFolder, const char* to) {
    renameStart = Clock::now();
    return systemCalls.renameReplacing(fromFolder, from, toFolder, to);
}

// When the racer had the name open (or saw it empty) and when its write or rename had returned.
struct Acted {
    bool acted = false;
    Clock::time_point opened, done;
};

// One try's racer: waits for `target` to show up empty, then acts once.
Acted race(Racer racer, const std::string& target, const std::string& temporary,
           const std::atomic<bool>& done) {
    Acted a;
    while (!done.load(std::memory_order_relaxed)) {
        if (racer == Racer::Write) {
            const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) continue;
            a.opened = Clock::now();
            struct stat info;
            if (fstat(fd, &info) == 0 && info.st_size == 0)
                a.acted = write(fd, "theirs", 6) == 6;  // the program's own file is never empty
            a.done = Clock::now();
            close(fd);
            return a;
        }
        struct stat info;
        if (stat(target.c_str(), &info) != 0) continue;
        if (info.st_size != 0) return a;
        a.opened = Clock::now();
        a.acted = rename(temporary.c_str(), target.c_str()) == 0;
        a.done = Clock::now();
        return a;
    }
    return a;
}

int errorCalls(int, const char*, int, const char*) {
    errno = EINVAL;
    return -1;
}
int noLinks(int, const char*, int, const char*) {
    errno = EOPNOTSUPP;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s FOLDER [--tries N] [--racer write|replace] [--force-fallback]\n",
                     argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    int tries = 3000;
    Racer racer = Racer::Write;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tries" && i + 1 < argc) {
            tries = std::atoi(argv[++i]);
        } else if (arg == "--racer" && i + 1 < argc) {
            racer = std::strcmp(argv[++i], "replace") == 0 ? Racer::Replace : Racer::Write;
        } else if (arg == "--force-fallback") {
            brelquin::RenameSystemCalls calls = brelquin::systemRenameCalls();
            calls.renameNoReplace = errorCalls;
            calls.link = noLinks;
            brelquin::replaceRenameCalls(calls);
        }
    }
    systemCalls = brelquin::replaceRenameCalls(brelquin::systemRenameCalls());
    brelquin::RenameSystemCalls timed = systemCalls;
    timed.status = timedStatus;
    timed.renameReplacing = timedRename;
    brelquin::replaceRenameCalls(timed);
    // Of the racer's losses: it began before the last check and ended after it, so that no check
    // could see it; or it ended before the last check, which should then have seen it.
    int lostAcrossCheck = 0, lostBeforeCheck = 0;
    int acted = 0, renamed = 0, racerLost = 0, oursReplacedByRacer = 0, oursLost = 0, failed = 0;
    for (int t = 0; t < tries; ++t) {
        const std::string source = folder + "/s" + std::to_string(t) + ".jpg";
        const std::string target = folder + "/t" + std::to_string(t) + ".jpg";
        const std::string temporary = folder + "/r" + std::to_string(t) + ".tmp";
        if (!writeFile(source, "ours") ||
            (racer == Racer::Replace && !writeFile(temporary, "theirs"))) {
            std::perror("brelquin_race: cannot write in the folder");
            return 1;
        }
        std::atomic<bool> done{false};
        Acted racerAct;
        std::thread other([&] { racerAct = race(racer, target, temporary, done); });
        const bool ok = brelquin::renameWithoutReplacing(source, target);
        done = true;
        other.join();
        const std::optional<std::string> atTarget = readFile(target);
        const std::optional<std::string> atSource = readFile(source);
        const bool racerActed = racerAct.acted;
        acted += racerActed;
        renamed += ok;
        failed += !ok;
        if (ok && racerActed && atTarget == "ours") {
            ++racerLost;
            if (racerAct.done < lastCheck) ++lostBeforeCheck;
            if (racerAct.opened < lastCheck && racerAct.done >= lastCheck) ++lostAcrossCheck;
        }
        if (ok && racerActed && atTarget == "theirs") ++oursReplacedByRacer;
        if (ok ? atTarget != "ours" && !(racerActed && atTarget) : atSource != "ours") ++oursLost;
        unlink(source.c_str());
        unlink(target.c_str());
        unlink(temporary.c_str());
    }
    std::printf(
        "%s racer, %d tries: racer acted in %d; renamed %d, refused %d; racer's %s lost although "
        "the rename succeeded: %d; the program's file lost: %d (replaced by the racer's own "
        "rename after it: %d)\n"
        "  of the losses: ended before the last check %d, begun before it and ended after it "
        "%d, begun after it %d\n",
        racer == Racer::Write ? "writing" : "replacing", tries, acted, renamed, failed,
        racer == Racer::Write ? "data" : "file", racerLost, oursLost, oursReplacedByRacer,
        lostBeforeCheck, lostAcrossCheck, racerLost - lostBeforeCheck - lostAcrossCheck);
    return 0;
}
