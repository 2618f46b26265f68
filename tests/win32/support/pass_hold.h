#pragma once
// Holds a rename pass in a child process at its first file until the test has made what it makes
// during the pass, so that it lands inside the pass however fast the machine is. Three named
// events, made by the test and opened by the child:
//   NAME-held  the child: its pass is at the first file and its progress window shows
//   NAME-keys  the child: keys reached its queue while held (the pass drops them)
//   NAME-go    the test: the pass may go on

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/dialogs.h"

namespace brelquin::test {

class PassHold {
  public:
    // The test's side makes the events; the child's opens those that the test made. Without a
    // name there are none, and nothing holds the pass.
    enum Side { kTest, kChild };
    PassHold(const std::wstring& name, Side side = kChild);
    ~PassHold();
    PassHold(const PassHold&) = delete;
    PassHold& operator=(const PassHold&) = delete;

    HANDLE held() const { return held_; }
    HANDLE keys() const { return keys_; }
    HANDLE go() const { return go_; }

  private:
    HANDLE held_ = nullptr;
    HANDLE keys_ = nullptr;
    HANDLE go_ = nullptr;
};

// A name for the events of one pass, of this process alone.
std::wstring newPassHoldName();

// Whether the event is set, waiting up to `timeoutMs`.
bool isSet(HANDLE event, DWORD timeoutMs = 0);

// The child's progress: the real one, held at the first step as PassHold says.
class HeldProgress : public Progress {
  public:
    HeldProgress(std::unique_ptr<Progress> real, const PassHold& hold)
        : real_(std::move(real)), hold_(hold) {}
    void step(long long i, std::string_view item) override;

  private:
    // The real step, every few milliseconds until `done` holds, answering what others send.
    template <typename Done>
    void stepUntil(long long i, std::string_view item, Done done);

    std::unique_ptr<Progress> real_;
    const PassHold& hold_;
    bool released_ = false;
};

}  // namespace brelquin::test
