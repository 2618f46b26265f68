#pragma once
// The start-up and the end that every front end shares: the order of the steps is the program's;
// the steps that need a toolkit are the front end's.

#include "core/state.h"

namespace brelquin {

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // The toolkit is ready and the front end's error box is in place.
    virtual void initialise() = 0;
    // Creates the window with all its units over `state` and shows it; false when that fails.
    virtual bool createAndShowWindow(State& state) = 0;
    // Runs until the window has closed; the exit code of a normal end.
    virtual int runMessageLoop() = 0;
};

// Start-up in order, the message loop, and the exit code: 0 at a normal end. The exit routine runs
// when the process ends normally; the run-time error stop skips it.
int runProgram(FrontEnd& frontEnd);

}  // namespace brelquin
