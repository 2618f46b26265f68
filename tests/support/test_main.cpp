// The main() of every test program: GoogleTest, inside what the program's TestProgram asks for.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "support/test_program.h"

namespace brelquin::test {
namespace {

const TestProgram*& registered() {
    static const TestProgram* program = nullptr;
    return program;
}

int runAllTests() {
    return RUN_ALL_TESTS();
}

int run(int argc, ArgumentChar** argv) {
#ifdef _WIN32
    // A crash ends the program, and every child that it starts, at once with its exit code: no
    // system box that waits for a user (GoogleTest turns it off only while the tests run).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    const TestProgram* program = registered();
    if (program && program->runChild)
        if (const std::optional<int> code = program->runChild(argc, argv)) return *code;
    testing::InitGoogleTest(&argc, argv);
    if (program && program->runTests) return program->runTests(argc, argv, runAllTests);
    return runAllTests();
}

}  // namespace

TestProgram::TestProgram(RunChild child, RunTests tests) : runChild(child), runTests(tests) {
    registered() = this;
}

}  // namespace brelquin::test

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return brelquin::test::run(argc, argv);
}
#else
int main(int argc, char** argv) {
    return brelquin::test::run(argc, argv);
}
#endif
