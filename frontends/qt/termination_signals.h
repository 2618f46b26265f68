#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, a service manager, Ctrl+C) end the
// program as a close of its window does, with exit code 0, but never in the middle of a rename
// pass: the pass takes events only where it paints its progress, and there an end request stops
// no rename. It ends the event loops, so the program ends once the pass has renamed every file,
// without waiting for the completion box; outside the pass it ends at once, whatever box or dialog
// is open.
//
// The handler only writes a byte into a pipe (write() is safe in a signal handler, next to nothing
// else is); the event loop reads it through a socket notifier and ends the program from there.

#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

namespace brelquin {

class TerminationSignals {
  public:
    // Catches the signals from now on, until it is destroyed; needs the application to exist.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, 3>
        previous_{};  // of SIGTERM, SIGHUP and SIGINT, put back at the end
};

}  // namespace brelquin
