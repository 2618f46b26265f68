#pragma once
// brelquin_screen_reader (screen_reader.cpp) run beside the benchmark for as long as this lives.

#include <sys/types.h>

#include <string>

namespace brelquin::bench {

class ScreenReader {
  public:
    // Starts the program and waits until it listens on the accessibility bus.
    explicit ScreenReader(const std::string& program);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool listening() const { return listening_; }
    // Ends it; returns what it heard ("N events, M characters of changed text").
    std::string stop();

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool listening_ = false;
};

}  // namespace brelquin::bench
