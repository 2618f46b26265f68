#pragma once

namespace brelquin {

// Start-up in order, the message loop, and the exit code: 0 at a normal end.
int runQtProgram(int argc, char** argv);

}  // namespace brelquin
