#include "core/lifecycle.h"

#include <cfenv>
#include <cstdlib>

#include "core/error_stop.h"

namespace brelquin {

int runProgram(FrontEnd& frontEnd) {
    frontEnd.initialise();
    std::fesetround(FE_TONEAREST);
    State& state = programState();
    state = State{};
    std::atexit([] { exitRoutine(programState()); });
    if (!frontEnd.createAndShowWindow(state)) runtimeErrorStop(0, kMessageWindowFailed);
    return frontEnd.runMessageLoop();
}

}  // namespace brelquin
