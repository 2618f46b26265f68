#pragma once
// A system that refuses to make one control: while a RefusedControl lives, the calling thread's
// CreateWindowExW fails for every child window with that control identifier, as it does when the
// system runs out of window handles or desktop heap.

#include <windows.h>

namespace brelquin::test {

class RefusedControl {
  public:
    explicit RefusedControl(int controlId);
    ~RefusedControl();
    RefusedControl(const RefusedControl&) = delete;
    RefusedControl& operator=(const RefusedControl&) = delete;

    // The creations refused so far.
    int refusals() const;

  private:
    HHOOK hook_;
};

}  // namespace brelquin::test
