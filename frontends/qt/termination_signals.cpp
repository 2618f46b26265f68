#include "frontends/qt/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace brelquin {
namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe's ends: read by the event loop, written by the handler. Set before the handler is in
// place and cleared after it has gone.
int readEnd = -1;
volatile sig_atomic_t writeEnd = -1;

// Async-signal-safe: one write(), errno kept for the code that the signal interrupted. A full
// pipe already holds a request, so a write that fails loses nothing.
void requestEnd(int) {
    const int saved = errno;
    const char request = 1;
    [[maybe_unused]] const ssize_t written = write(writeEnd, &request, 1);
    errno = saved;
}

void endProgram() {
    char requests[16];
    while (read(readEnd, requests, sizeof requests) > 0) {
    }
    // Every event loop returns, a modal box's or dialog's too, and one that starts later returns
    // at once. The pass in progress is no event loop: it goes on to its last file first.
    QCoreApplication::exit(0);
}

}  // namespace

TerminationSignals::TerminationSignals() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep ending it
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, endProgram);
    struct sigaction action = {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the program's own system calls go on as if none came
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        // A signal ignored from the start stays so, as for a program started with nohup.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
    notifier_.reset();
    close(readEnd);
    close(writeEnd);
    readEnd = -1;
    writeEnd = -1;
}

}  // namespace brelquin
