#pragma once
// The one main() of every test program runs GoogleTest. A program whose tests need more (the
// toolkit's application object, child processes of its own) says so with one TestProgram object
// at namespace scope in its own sources.

#include <optional>

namespace brelquin::test {

#ifdef _WIN32
using ArgumentChar = wchar_t;  // the programs take their arguments as UTF-16
#else
using ArgumentChar = char;
#endif

struct TestProgram {
    // Runs first, before GoogleTest reads the arguments: a child process that a test started
    // does its work here and gives its exit code; nullopt when this is no child.
    using RunChild = std::optional<int> (*)(int argc, ArgumentChar** argv);
    // Runs the tests by calling runTests(), inside whatever they need; its result is the exit code.
    using RunTests = int (*)(int& argc, ArgumentChar** argv, int (*runTests)());

    TestProgram(RunChild runChild, RunTests runTests);

    RunChild runChild;
    RunTests runTests;
};

}  // namespace brelquin::test
